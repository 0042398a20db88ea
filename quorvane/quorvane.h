#pragma once
// The main window: one object for the whole run that owns the form. Its state
// lives in one type per subsystem (window_state.h lists them); this header
// holds the class, its Qt machinery and the member functions, one block per
// subsystem in the order of the subsystem folders.

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "families.h"
#include "layout.h"
#include "shadow_groups.h"
#include "window_constants.h"
#include "window_state.h"

class quorvane : public QMainWindow, public WindowState
{
    Q_OBJECT

public:
    static constexpr int characterCount = strovic::characterCount;
    static constexpr int keyCount = strovic::keyCount;
    static constexpr int colorDialogCount = strovic::colorDialogCount;
    static constexpr int colorTabCount = strovic::colorTabCount;
    static constexpr const char *silencePath = strovic::silencePath;

    // The lower-case letters, the unshifted digit row and "." "\" are the
    // lower half of the layout; everything else is typed with Shift. The
    // layout table is the one place that knows which is which.
    static bool isLowercaseIndex(int index) { return strovic::layout::isUnshifted(index); }

    explicit quorvane(QWidget *parent = nullptr);
    ~quorvane() override;

signals:
    void sliderReleased(); void valueChanged(int);

    // ==== core/ construction, the character table, display modes, navigation =====================
public slots:
    // Legend display modes of the on-screen keyboard.
    void phantomLablesShow(); void phantomLablesHide(); void displayNone(); void displayQuorvane();
    void displayEnglish(); void displayBoth();
    // The letter-number readout under the match field.
    void letterOAlphabetNone(); void letterOAlphabet(); void numToString();
    // The two folding instruction panels.
    void hideInsLeft(); void hideInsRight();
    // Moving between the start screen and this window.
    void showOW(); void openQuorvane(); void centerOnScreen();

public:
    // One of the four information windows, by its member
    // (`informationWindow(&quorvane::aboutWin)`): made on the first call, when
    // the learner first presses its button on the start screen, and the same
    // window after that. Until then the member is null.
    template <class Window>
    Window *informationWindow(Window *CoreState::*window);

public:
    // The character table and the widget lists, filled once while the window
    // is built; isKeyPressedAll also clears the finished flags of a new game.
    void loadLetterArray(); void fillLabelList(); void fillBgList(); void fillShieldList(); void fillImgArray();
    void loadDisplayNoneArray(); void isKeyPressedAll();
    // Shows the tick of the display mode in force and hides the other three.
    void showOnlyTick();
    // The "A key's map" legend and the two instruction panels, each out or
    // folded away behind its button as its flag says.
    void showFoldingPanels();

private:
    void initWallpaperImageSheet();

    // The construction sequence after the form is built (construction.cpp).
    void construct(); void createSecondaryWindows(); void setUpColorDialogs(); void connectWiring();
    // Shows the Russian and the Latin legends of keys 1..47 or hides them; the
    // captions of the special keys always stay.
    void setLegendsVisible(bool russian, bool latin);
    void restoreLooks();

    // ==== keys/ keyboard input, key press feedback and key states ================================
    // Each per-character family is one routine over the character index; the
    // hint, the tutorials and the flash timers reach its wrappers by name.
#define STROVIC_CHARACTER_SLOTS(n) \
    void key##n() { pressCharacter(n - 1); } \
    void keyGoldHigh##n() { reHighlightPressedKey(n - 1); } \
    void changeColorBack##n() { restoreCharacter(n - 1); } \
    void label##n##Animate() { showDemoLook(n - 1); }

public slots:
    STROVIC_EACH_CHARACTER(STROVIC_CHARACTER_SLOTS)
    void changeColorBackSpace(); void allChangeColorBack(); void goldHighOn(); void goldHighOff();
    // A Space press lights nothing; the slot stays reachable by name.
    void keySpace() {}

public:
#undef STROVIC_CHARACTER_SLOTS
    // The press of one character on screen: readout, keypress look, keypress
    // image, golden re-highlight, flash restore and key sound.
    void pressCharacter(int index);
    // After a press while the golden highlight is on: puts the highlight back
    // on the pressed key when it carries the character to type.
    void reHighlightPressedKey(int index);
    // The character and its key back at rest (or finished), then the golden
    // highlight back on top while it is on.
    void restoreCharacter(int index);
    // The tutorial's look of one ABC bar cell.
    void showDemoLook(int index);
    // The index of the character the match field shows, the one to type;
    // -1 while it shows none of the 94.
    int targetCharIndex() const;
    // The looks at rest, built from the current fragments (index 0..93, key
    // 1..54; the per-key style arrays are read at key - 1).
    QString caseFontOf(int index) const; QString restingLetterStyle(int index) const;
    QString restingCellBackground(int index) const; QString finishedLetterStyle(int index) const;
    QString finishedCellBackground() const; QString restingLegendStyle(int key) const;
    QString restingKeyBackground(int key) const;
    // The home-row mark of keys F and J; nullptr on every other key.
    QLabel *homeRowMark(int key) const; QString restingMarkStyle(int key) const;
    // A preview key's Latin letter in `colour` (letter_fonts.cpp).
    QString latinPreviewStyle(const QString &colour) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Plain labels of the option panels act as buttons: a left press runs the
    // option of every label under the mouse (click_routing.cpp).
    void mousePressEvent(QMouseEvent *event) override;

    // ==== lessons/ the match game, hints and tutorials ===========================================
public slots:
    // Start and stop of a game, its clock and difficulty.
    void matchGameEnable(); void matchGameChooser(); void startCounter(); void matchGameDisable();
    void stopCounter(); void clears(); void changeDifficultySoft(); void changeDifficultyStrict();
    void clearUser(); void wouldYouLikeToPlayAgain(); void killChebTimer();
    // The turns, one per direction, and the finished marking.
    void forwardMG(); void reverseMG(); void randomMG(); void forwardIsKeyPressed();
    void forwardIsKeyPressed_CSS(); void reverseIsKeyPressed_CSS(); void reverseIsKeyPressed();
    // Aids and the message centre.
    void setGoldHigh(); void hint2(); void boolFlag2(); void clearGoodJob(); void clearDis2();
    void clearTextEdit(); void insMessages(); void clearDis3();
    // The instructor picture.
    void cheb0(); void cheb1(); void cheb2();
    // The selection: letter set, direction, shields and the tutorial switch.
    void gameisConsonants(); void gameisVarious(); void gameisNumberLine(); void gameisAll();
    void makeForward(); void makeReverse(); void makeRandom(); void showShields(); void hideShields();
    void animationOn_function(); void animationOff_function();
    // Slots without work; nothing connects or calls them.
    void clearLables() {} void consonantsColor() {} void allColor() {} void forwardColor() {}
    void reverseColor() {} void randomColor() {}
    // The twelve tutorial buttons.
    void forwardConsonants(); void forwardVarious(); void forwardNumberLine(); void forwardAll();
    void reverseConsonants(); void reverseVarious(); void reverseNumberLine(); void reverseAll();
    void randomConsonants(); void randomVarious(); void randomNumberLine(); void randomAll();
    void startAnimation(); void boolFlag();

public:
    // The key press handler's way in: judges the entry in `leUser` by the
    // difficulty (Soft: on Space only; Strict: on every key) with the turn
    // of the chosen direction.
    void judgeEntry(int qtKey);
    // The tip for the character at `forwardIndex`, if it has one.
    void showLetterTip();
    // One tick of each periodic timer.
    void blinkTick(); void gameClockTick(); void rotateTick(); void pulsateTick();
    // The finished marks of a forward or reverse pass back on top of a
    // restyle of the keys and cells (lessons_finished.cpp); bgColorLoops
    // puts the golden highlight back after them.
    void reapplyFinishedMarks();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void playTurn(Direction direction); void endPass(Direction direction); void showCounts();
    void startKeyFadeIfChosen(); void explodeTargetIfChosen(); void scheduleFinale();
    void setCountsItalic(bool italic);
    // Draws until a character of the chosen set comes up, which becomes the
    // target; at most `draws` draws of rand() % `modulus`.
    void drawRandomTarget(int draws, int modulus);

    // ==== displays/ the line highlight, the field styles, letter fonts ===========================
public slots:
    // The two bars that cross the window at the key of the character to type
    // while the aid is on, their options frame and their stacking
    // (line_highlight.cpp).
    void fillLinehighlightV(); void fillLinehighlightH(); void lineHighOn(); void lineHighOff();
    void setLineHigh(); void lineHighOptions_function(); void lineHighlightLower(); void lineHighlightRaise();

    // The match field in the case font of the character it shows; the entry
    // field in the font of the typed character's case while a game runs, or
    // by the chosen order and letter set; both in italics at a pass's end
    // (field_styles.cpp).
    void set_Match_StyleSheet(); void set_Match_StyleSheet_italic(); void set_User_StyleSheet_Uppercase();
    void set_User_StyleSheet_Lowercase(); void set_User_StyleSheet();

    // The font boxes of the Fonts panel: each turns its box's family into
    // the font fragment of its case and restyles every label that shows a
    // character of that case, with the previews (letter_fonts.cpp).
    void newFontLowercase(); void newFontUppercase(); void newFontEnglish();
    // The three demo letters of the "  ABC Bar" page: the first characters of
    // the chosen letter set in the finished look (demo_letters.cpp).
    void set_dem_Text(); void set_dem_StyleSheet();
    // The options menu's buttons and the shadow and key-shape sliders in the
    // Fusion style, each with its own; run once at construction (fusion.cpp).
    void makeFusion();

private:
    void applyRussianFont(bool unshifted);

    // ==== hover/ hover effects and sound previews ================================================
public:
    // The pointer entering or leaving a watched widget (hover.cpp). Never
    // consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // The sound samples played when the pointer enters them (sound_previews.cpp).
    void audioPlayBark(); void audioPlayBubble(); void audioPlayChime1(); void audioPlayExplosion();
    void audioPlayMeow(); void audioPlayMinigun(); void audioPlayPhoton(); void audioPlayPhoton2();
    void audioPlayQuack(); void audioPlayTypewriter(); void audioPlayWhistle(); void audioUploadedAudio();
    void audioUploadedAudioPulse();

    // ==== options/ the options menu, its panels and media ========================================
public slots:
    // The options frame: opening, closing and its slides (options_menu.cpp).
    void showFrame(); void hideFrame(); void tocFlagTrue(); void masterAnimateIn(); void masterAnimateOut();
    void masterOptionsTextIn(); void masterOptionsTextOut(); void animateOptionsShieldIn();
    void animateTableOfContentsIn(); void animateOptionsArrow1In(); void animateOptionsArrow2In();
    void animateOptionsArrow3In(); void optionsText1In(); void optionsText2In(); void animateOptionsShieldOut();
    void animateTableOfContentsOut(); void animateOptionsArrow1Out(); void animateOptionsArrow2Out();
    void animateOptionsArrow3Out(); void optionsText1Out(); void optionsText2Out();
    // The seven option panels, at most one open (option_panels.cpp).
    void showColorMadness(); void showStrovicKeyboard(); void showFonts(); void showPhotos();
    void showShadows(); void showAudio(); void showGamePlay(); void hideColorMadness();
    void hideStrovicKeyboard(); void hideFonts(); void hidePhotos(); void hideShadows(); void hideAudio();
    void hideGamePlay();
    // Takes the keyboard focus from the font boxes and border-width spin boxes.
    void clearFocusEverywhere();

    // Hiding and showing the widgets game play does not need, and the
    // panels' small switches (non_vitals.cpp).
    void hideNonVitals_function(); void xNonVitalsOff_function(); void xNonVitalsOn_function();
    void xNonVitalsOff2_function(); void xNonVitalsOn2_function(); void xNonVitalsOffPhotos_function();
    void xNonVitalsOnPhotos_function(); void aKeysMap_function(); void bridgeTop_function();
    void bridgeBottom_function(); void raiseTabFingers(); void startRotate(); void stopRotate();
    // The key sound and the explosion sound (sound_options.cpp).
    void audio(); void openAudio_Function(); void openAudioPulse_Function(); void applyAudioToPulse_function();
    // The four key picture roles, the built-in GIFs and the thumbnail
    // movies (key_images.cpp).
#define STROVIC_IMAGE_ROLE_SLOTS(Role, role) \
    void radio##Role##_function() { selectRole(role); } \
    void openImage##Role##_Function() { openRoleImage(role); } \
    void clear##Role##Image_function() { clearRole(role); }
    STROVIC_IMAGE_ROLE_SLOTS(Keys, 0) STROVIC_IMAGE_ROLE_SLOTS(Keypress, 1)
    STROVIC_IMAGE_ROLE_SLOTS(Highlight, 2) STROVIC_IMAGE_ROLE_SLOTS(Mouseover, 3)
#undef STROVIC_IMAGE_ROLE_SLOTS
    void normalSize_function() { resizeRoles(false); } void setToFit_function() { resizeRoles(true); }
    // Built-in GIF 1..8.
#define STROVIC_BUILT_IN_GIF_SLOT(n) void movie##n() { applyBuiltInGif(n - 1); }
    STROVIC_BUILT_IN_GIF_SLOT(1) STROVIC_BUILT_IN_GIF_SLOT(2) STROVIC_BUILT_IN_GIF_SLOT(3) STROVIC_BUILT_IN_GIF_SLOT(4)
    STROVIC_BUILT_IN_GIF_SLOT(5) STROVIC_BUILT_IN_GIF_SLOT(6) STROVIC_BUILT_IN_GIF_SLOT(7) STROVIC_BUILT_IN_GIF_SLOT(8)
#undef STROVIC_BUILT_IN_GIF_SLOT
    void movieNone_function();
    void stfOn() { fillWideKeys(true); } void stfOff() { fillWideKeys(false); }
    void loadGifs();
    // The wallpaper picture (wallpaper.cpp).
    void openImageMain_Function(); void clearMainImage_function(); void mainRepeat(); void mainStretchToFit();
    void mainAlign(); void xRayVisionPhotos();
    // The start guide over the four numbered steps (start_guide.cpp).
    void demo();
#define STROVIC_GUIDE_STEP_SLOT(n) void demo##n() { demoStep(n); }
    STROVIC_GUIDE_STEP_SLOT(1) STROVIC_GUIDE_STEP_SLOT(2) STROVIC_GUIDE_STEP_SLOT(3) STROVIC_GUIDE_STEP_SLOT(4)
#undef STROVIC_GUIDE_STEP_SLOT
    void arrowShow(); void hideDemo();

public:
    // Roles 0..3: Keys, Keypress, Highlight, Mouseover.
    void selectRole(int role); void openRoleImage(int role); void clearRole(int role);
    void resizeRoles(bool fitted); void applyBuiltInGif(int gif); void fillWideKeys(bool filled);
    // Step 1..4 of a guide cycle.
    void demoStep(int step);

    // ==== effects/ key fades, effect dispatch and keyboard waves =================================
    // The dispatcher, the waves and the sweeps reach the per-key fades by name:
    // one routine each over the key number 1..54 with thin wrappers. The
    // special keys keep their spellings (fadeOutSpaceBar, fadeInShadowBackspace).
#define STROVIC_KEY_FADE_SLOTS(k) \
    void fadeOut##k() { fadeOutKey(k); } \
    void fadeIn##k() { fadeInKey(k); } \
    void fadeInShadow##k() { shadowKeyAfterFadeIn(k); }
#define STROVIC_SPECIAL_KEY_FADE_SLOTS(name, shadowName, k) \
    void fadeOut##name() { fadeOutKey(k); } \
    void fadeIn##name() { fadeInKey(k); } \
    void fadeInShadow##shadowName() { shadowKeyAfterFadeIn(k); }

public slots:
    STROVIC_EACH_CHARACTER_KEY(STROVIC_KEY_FADE_SLOTS)
    STROVIC_SPECIAL_KEY_FADE_SLOTS(BackSpace, Backspace, 48) STROVIC_SPECIAL_KEY_FADE_SLOTS(Tab, Tab, 49)
    STROVIC_SPECIAL_KEY_FADE_SLOTS(CapsLock, CapsLock, 50) STROVIC_SPECIAL_KEY_FADE_SLOTS(Enter, Enter, 51)
    STROVIC_SPECIAL_KEY_FADE_SLOTS(ShiftLeft, ShiftLeft, 52) STROVIC_SPECIAL_KEY_FADE_SLOTS(ShiftRight, ShiftRight, 53)
    STROVIC_SPECIAL_KEY_FADE_SLOTS(SpaceBar, SpaceBar, 54)
    // The effect of a correct entry under "Fade Out" or "Fade Out/In".
    void startGraphicsEffects();
    // Sweeps and waves: they only schedule fades by name.
    void allFadeIn(); void allFadeInReverse(); void fadeAll(); void fadeAllReverse(); void testLetters();
    // The keys of a stopped game's finished characters back in view, with the
    // box shadows ticked on for a while.
    void fadeOutReset(); void shadow3dpart2(); void shadow3dOnFalse_function(); void fadeInShadowAll();
    void clearGraphicsEffects(); void animationFadeOutIn();
    // The key fade choice and its preview key in the options panel.
    void clearFade(); void fadeOut_function(); void fadeInOut_function(); void startFade(); void stopFade();
    void fadeOutExample(); void fadeInExample(); void fadeInShadowExample();
    void testSpin() {}

public:
#undef STROVIC_SPECIAL_KEY_FADE_SLOTS
#undef STROVIC_KEY_FADE_SLOTS
    // Key number 1..54; any other number does nothing.
    void fadeOutKey(int key); void fadeInKey(int key); void shadowKeyAfterFadeIn(int key);

    // ==== explosions/ key explosions and the end-of-pass show ====================================
    // The explosions schedule their own end steps, pulses and waves by name; each
    // family is one routine over the character index or key number with wrappers.
#define STROVIC_EXPLOSION_CHARACTER_SLOTS(n) \
    void explosionHidePulse##n() { endCharacterExplosion(n - 1); }
#define STROVIC_EXPLOSION_CHARACTER_KEY_SLOTS(k) \
    void hidePulseShowKey_Ran_##k() { endRandomExplosion(k); } \
    void playPulse##k() { pulseKey(k); } \
    void hidePulseShowKey##k() { endKeyPulse(k); }
#define STROVIC_EXPLOSION_SPECIAL_KEY_SLOTS(k) \
    void playPulse##k() { pulseKey(k); } \
    void hidePulseShowKey##k() { endKeyPulse(k); } \
    void explosionOther##k() { explodeSpecialKey(k); } \
    void explosionHidePulseOther##k() { endSpecialKeyExplosion(k); }

public slots:
    // The explosion choices of the Strovic Keyboard panel and the 94 pulse
    // movies they load (explosion_choice.cpp).
    void loadMovieArray();
    void finishedButterfly() { chooseBuiltInExplosion(0); } void finishedAngryE() { chooseBuiltInExplosion(1); }
    void finishedBirdsDancing() { chooseBuiltInExplosion(2); } void finishedExplosion() { chooseBuiltInExplosion(3); }
    void openImageFinished_Function(); void finishedUploaded(); void setMovieSpeed();
    void normalSizeStK_function() { sizeExplosionMovies(false); }
    void setToFitStK_function() { sizeExplosionMovies(true); }
    void clearStrovicKeyboardImage_function(); void loadStrovicKeyboardGame(); void clearMovies();
    void explosionOff(); void stopAllMovies();
    // The burst of a correct entry's key, its end, the pass-end dispatch and
    // the key images' way home (key_explosions.cpp).
    void gameOn(); void gameOnRandom(); void randomFlags(); void killGoldHighForGoodAtEnd();
    void move_1_33_back(); void move_numberline_back(); void move_42_47_back();
    STROVIC_EACH_CHARACTER(STROVIC_EXPLOSION_CHARACTER_SLOTS)
    // The waves of pulses that bring the keys of a finished pass back, and
    // the finale of an Everything pass (pass_end_show.cpp).
    void endGame1_66(); void endGame67_94(); void endGame94_67(); void gameAllIn(); void whatAMess();
    void hidePulse();
    STROVIC_EACH_CHARACTER_KEY(STROVIC_EXPLOSION_CHARACTER_KEY_SLOTS)
    STROVIC_EACH_SPECIAL_KEY(STROVIC_EXPLOSION_SPECIAL_KEY_SLOTS)

public:
#undef STROVIC_EXPLOSION_SPECIAL_KEY_SLOTS
#undef STROVIC_EXPLOSION_CHARACTER_KEY_SLOTS
#undef STROVIC_EXPLOSION_CHARACTER_SLOTS
    // Choice 0..3: Butterfly, Angry Emoticon, Birds Dancing, Fire Ball.
    void chooseBuiltInExplosion(int choice);
    // "Normal Size" (false) or "Shrink to Fit" (true) for thumbnail and pulse movies.
    void sizeExplosionMovies(bool fitted);
    // Character index 0..93; key number 1..47 (random end step), 1..54
    // (pulses), 48..54 (special keys). Any other number does nothing.
    void endCharacterExplosion(int index); void endRandomExplosion(int key); void pulseKey(int key);
    void endKeyPulse(int key); void explodeSpecialKey(int key); void endSpecialKeyExplosion(int key);

    // ==== colours/ regions, gradients, colour dialogs, rainbow paint, presets ====================
    // Regions, gradients, their controls, border widths, the rainbow arrays. Each
    // family is one routine over the region number (1..8, 27: the number in its
    // controls' names) with wrappers that the controls reach by name.
#define STROVIC_COLOUR_REGION_SLOTS(r) \
    void grad##r() { rebuildRegion(r); } \
    void slider##r##_function(int position) { stopSliderMoved(r, position); } \
    void swapFlag##r##_function() { swapRegionColours(r); }
#define STROVIC_BORDER_WIDTH_SLOTS(n) \
    void sliderBorderWidth##n##_function(int value) { borderWidthChanged(n, value); }

public slots:
    STROVIC_EACH_COLOUR_REGION(STROVIC_COLOUR_REGION_SLOTS)
    STROVIC_EACH_BORDER_WIDTH(STROVIC_BORDER_WIDTH_SLOTS)
    // The entries of the type sliders that do more than build.
    void grad1Main(); void grad2Main(); void grad4Main(); void grad5Main();
    // The finished marks and the golden highlight back on top of a restyle.
    void bgColorLoops(); void bgColorLoops2(); void bgColorLoops5();
    // What follows a swap of regions 1, 2, 3 and 5.
    void swapGradient1_function(); void swapGradient2_function(); void swapGradient3_function();
    void swapGradient5_function();
    // The target radios: the chosen target's type and stop back on the sliders.
#define STROVIC_TARGET_RADIO_SLOTS(Name, region) \
    void background##Name##_function() { chooseColourTarget(region, false); } \
    void border##Name##_function() { chooseColourTarget(region, true); }
    STROVIC_TARGET_RADIO_SLOTS(Left, 1) STROVIC_TARGET_RADIO_SLOTS(Center, 2) STROVIC_TARGET_RADIO_SLOTS(Right, 3)
    STROVIC_TARGET_RADIO_SLOTS(Hi, 4) STROVIC_TARGET_RADIO_SLOTS(Wallpaper, 7) STROVIC_TARGET_RADIO_SLOTS(GamePlay, 27)
#undef STROVIC_TARGET_RADIO_SLOTS
    // The 54 key backgrounds in the key look, after the keys' border width.
    void sliderBorderWidth1_loops();
    // Each per-key rainbow array set whole to its plain value.
    void fillRainbowE(); void fillRainbowUp(); void fillRainbowLow(); void fillRainbowBg();
    void fillRainbowBorder();
    // The game boxes' pulsating gradient ("Animate Gradient").
    void startPulsate(); void stopPulsate();

public:
#undef STROVIC_BORDER_WIDTH_SLOTS
#undef STROVIC_COLOUR_REGION_SLOTS
    // Builds the region's chosen targets from its type slider and record only.
    void buildRegionSheets(int region);
    // The brush and every key's painted background and border take the key look.
    void paintKeysInKeyLook();
    // The region's builder (grad1 .. grad27): its sheets, then the previews
    // and boxes that show them.
    void rebuildRegion(int region); void stopSliderMoved(int region, int position);
    void swapRegionColours(int region); void chooseColourTarget(int region, bool border);
    // Control number 1, 2, 3, 4, 5 (the wallpaper), 8 or 27.
    void borderWidthChanged(int control, int value);
    // A click on the sample of gradient type `type` (0..5) of a region:
    // the chosen target takes the type, the type slider moves to it and
    // `entry`, the region's builder entry, runs.
    void chooseGradientSample(int region, int type, void (quorvane::*entry)());
    // The 54 key backgrounds and 94 ABC bar cells in the plain key look.
    void restyleKeysFromKeySheets();

    // The looks written from several places, one drawing each: every writer
    // (a region's restyle, a colour or shadow preset, the key shape, a theme
    // opened; Cancel and OK through the watch) calls the drawing, so a widget
    // drawn in a look is listed in one place. keys/key_looks.cpp.
    enum class KeyBorder { With, Without };
    // The resting key look, as one key shows it.
    QString keyLook(KeyBorder border = KeyBorder::With) const;
    // Key `entry` + 1's rainbow paint in the key shape.
    QString paintedKeyLook(std::size_t entry) const;
    // The key preview of the colour panel (demoLetter1Bg) in the key look;
    // a shadow preset draws it without the key border.
    QString keyPreviewLook(KeyBorder border) const;
    // Every key background in the key look.
    void drawKeyLook();
    void drawKeyPreviewLook(KeyBorder border = KeyBorder::With);
    // The key of the "A key's map" panel (aKeysMap5): in the key look, with
    // or without its border, or in key 26's rainbow paint.
    enum class KeyMapLook { Key, KeyWithoutBorder, Paint };
    void drawKeyMapLook(KeyMapLook look = KeyMapLook::Key);
    // The Highlight button (goldenHighlight): a highlighted key without its
    // border, lettered in the Latin highlight colour while it can be
    // pressed, in grey while a hint plays or no game runs.
    enum class HighlightSwitchLook { Ready, GreyDuringHint, GreyWithoutGame };
    QString highlightSwitchLook(HighlightSwitchLook look) const;
    // `Polish::Again` sets the sheet even where it is the same text, which
    // polishes the button again: the game's switches do, as they enable or
    // grey it.
    enum class Polish { IfChanged, Again };
    void drawHighlightSwitchLook(HighlightSwitchLook look = HighlightSwitchLook::Ready,
                                 Polish polish = Polish::IfChanged);
    // Test hook: widgets added to a look's drawing, drawn with its own
    // widgets by every writer of the look.
    QList<QPointer<QWidget>> addedToKeyLook;
    QList<QPointer<QWidget>> addedToKeyPreviewLook;
    QList<QPointer<QWidget>> addedToKeyMapLook;
    QList<QPointer<QWidget>> addedToHighlightSwitchLook;
    // The brush's preview key showing key 1's paint, as an opened keyboard
    // theme shows it; the Latin labels as the Latin font box writes them
    // (letter_fonts.cpp).
    void restylePaintedPreview(); void restyleLatinFontLabels();

private:
    // The key of the colour panel and of the "A key's map" panel: the
    // backgrounds alone, or with their Latin letters.
    void restyleKeyPreviewBackgrounds(); void restyleKeyPreviews(); void restyleKeyPressPreview();
    void restyleMouseoverPreview(); void restyleRainbowPreviews(); void restyleGameBoxes();
    void restyleRegionPreview(int region);
    // The game fields and captions the game-play radios choose, from their
    // text members (colour_presets.cpp).
    void restyleChosenGameFields(); void restyleLineBars();

    // Colour dialogs: opening them and the live colours.
public slots:
    // Each opens its dialog without waiting for it and remembers the colour
    // it shows, which Cancel puts back.
#define STROVIC_ENABLE_COLOUR_SLOT(n) void enableColor##n() { openColorDialog(n); }
    STROVIC_EACH_COLOUR_DIALOG(STROVIC_ENABLE_COLOUR_SLOT)
#undef STROVIC_ENABLE_COLOUR_SLOT
    // The live handlers of the region colours: each writes the colour the
    // learner points at into its region's chosen target and rebuilds the
    // region (families.h names them with their dialogs).
#define STROVIC_LIVE_REGION_COLOUR_SLOT(name, routine, n) void name(const QColor &color) { routine(n, color); }
    STROVIC_EACH_LIVE_REGION_COLOUR(STROVIC_LIVE_REGION_COLOUR_SLOT)
#undef STROVIC_LIVE_REGION_COLOUR_SLOT
    // The live handlers of the text and shadow colours.
    void akoKeysEng_2(const QColor &color); void akoKeysQrv_2(const QColor &color);
    void akoFinishedKeysColor(const QColor &color); void akoKeysQrv_3(const QColor &color);
    void akoKeysEng_25(const QColor &color); void ako29(const QColor &color);
    void akoKeysEng_26(const QColor &color) { liveShadowColours(26, color); }
    void ako30(const QColor &color) { liveShadowColours(30, color); }

public:
    void openColorDialog(int dialog);
    // Dialogs 3, 11, 16 and 23, and the nine gradient-colour dialogs.
    void liveBaseColour(int dialog, const QColor &color);
    void liveGradientColour(int dialog, const QColor &color);
    // Dialogs 26 and 30: the colours of the shadow groups that are on.
    void liveShadowColours(int dialog, const QColor &color);

private:
    // The signals of the thirty dialogs to their handlers, once, after the
    // dialogs have their start colours.
    void connectColorDialogs();

    // Colour dialogs: accept, cancel, close and the colour commits. OK and Cancel
    // are one routine each over the dialog number; the accept handlers keep the
    // name rejectedFlagNTrue (dialog N once accepted) that the wiring reaches.
#define STROVIC_COLOUR_DIALOG_CLOSE_SLOTS(n) \
    void rejectedFlag##n##True() { acceptColourDialog(n); } \
    void color##n##Rejected() { cancelColourDialog(n); }
public slots:
    STROVIC_EACH_COLOUR_DIALOG(STROVIC_COLOUR_DIALOG_CLOSE_SLOTS)
    // The open colour dialogs in their fixed stacking order.
    void allRise();
    // Closes every colour dialog; an open one is thereby cancelled.
    void closeOther();
    // The colour a dialog reports, committed into the look it colours
    // (colour_commits.cpp). Named after the dialog's number.
#define STROVIC_COLOUR_COMMIT_SLOT(n) void newColor##n(const QColor &color);
    STROVIC_EACH_COMMITTED_COLOUR_DIALOG(STROVIC_COLOUR_COMMIT_SLOT)
#undef STROVIC_COLOUR_COMMIT_SLOT
    // The special-key captions and home-row marks in the plain Latin colour.
    void otherKeys();

public:
#undef STROVIC_COLOUR_DIALOG_CLOSE_SLOTS
    // Dialog N (1..30) opens: it remembers its colour, and what the learner's
    // pointing changes from now on is noted for its Cancel to take back (a
    // second click on its swatch while it is open changes neither).
    void saveDialogState(int n); void acceptColourDialog(int n); void cancelColourDialog(int n);
    // Around each run of dialog N's live handler (dialog_accept_cancel.cpp).
    void beginPointing(int n); void endPointing(int n);
    // Dialog N is open for the learner's pointing, which its Cancel takes
    // back.
    bool isPointingNoted(int n) const;
    // What dialog N's colour shows, worked out from the members as they
    // stand: the live handler's second half, after it took the colour into
    // the members (live_colours.cpp).
    void showDialogColour(int n);

protected:
    void closeEvent(QCloseEvent *event) override; // closes the colour dialogs first

private:
    // What the open dialogs try out, made on first use (tried_colours.h).
    strovic::colours::TriedColours &tried();
    // The restyles of a region's builder, from its sheets as they stand.
    void restyleRegion(int region); void commitTextColour(int dialog, const QColor &color);

    // Rainbow paint tools and colour presets.
public slots:
    // The rainbow targets: each chooses the surface the brush paints, turns its
    // rainbow mode on and readies dialog 23 (brush) or 24 (gradient colour).
    void rainbowBorder_function() { chooseRainbowTarget(RainbowSurface::Border, false); }
    void rainbowBackground() { chooseRainbowTarget(RainbowSurface::Background, false); }
    void rainbowEnglish() { chooseRainbowTarget(RainbowSurface::English, false); }
    void rainbowLowercase() { chooseRainbowTarget(RainbowSurface::Lowercase, false); }
    void rainbowUppercase() { chooseRainbowTarget(RainbowSurface::Uppercase, false); }
    void rainbowBorderGradient_function() { chooseRainbowTarget(RainbowSurface::Border, true); }
    void rainbowBackgroundGradient() { chooseRainbowTarget(RainbowSurface::Background, true); }
    // The three colour presets of the keyboard; a preset's border half runs
    // before its background half (colour_presets.cpp).
    void theme1_Border_function() { applyPresetBorder(1); }
    void theme2_Border_function() { applyPresetBorder(2); }
    void theme1_Background_function() { applyPresetBackground(1); }
    void theme2_Background_function() { applyPresetBackground(2); }
    void theme3_Background_function();

public:
    enum class RainbowSurface { Border, Background, English, Lowercase, Uppercase };
    // `gradientDialog`: dialog 24 rather than 23 (border and background only).
    void chooseRainbowTarget(RainbowSurface surface, bool gradientDialog);
    // OK of a rainbow dialog: each target whose radio is checked paints from
    // now on; the border only through the first dialog.
    void switchOnCheckedRainbowTargets(bool withBorder);
    // The restyle every preset ends with, in the preset's Russian colour.
    void restylePresetLooks(const QString &russian, bool bordersOnAbcCells);

private:
    void applyPresetBorder(int preset); void applyPresetBackground(int preset);
    void runColourPreset(int list); // one step list of colour_presets.cpp

    // ==== shadows/ drop shadows, key shape, shadow presets =======================================
    // The slot of each of the thirteen shadow groups, run by the group's controls
    // and the shadow colour pickers: one routine over the group's table row.
public slots:
#define STROVIC_SHADOW_GROUP_SLOT(name, group) void name() { applyShadowGroup(strovic::shadows::Group::group); }
    STROVIC_EACH_SHADOW_GROUP_SLOT(STROVIC_SHADOW_GROUP_SLOT)
#undef STROVIC_SHADOW_GROUP_SLOT
    // A tricks slider's new position shows at once.
    void sliderTicks_function(int) { shadowKeys_function(); }
    void sliderTicks_2_function(int) { shadowKeys_2_function(); }
    // "Include Header" of a game-play shadow panel.
    void matchThisCb_function(); void yourEntryCb_function();
    // The fixed shadow of the colour panel's tab labels, given once.
    void colorMadnessTabsShadow();
    void shadowThClear(); // every group switched off, its settings kept
    // The whole Shadows panel disabled or enabled; nothing calls them.
    void turnOffShadow(); void turnOnShadow();

public:
    // A group's shadows made anew from its controls and members.
    void applyShadowGroup(strovic::shadows::Group group);
    // A preset's step for one group: the settings given, then the group
    // re-applied once, then its swatch.
    void applyShadowGroupStep(strovic::shadows::Group group, const strovic::shadows::GroupStep &step);

public slots:
    // The key shape slider: round keys at position 1, square keys with rounded
    // corners at any other; the argument is not read (key_shape.cpp).
    void makeCircle(int);
    // The four looks of the Shadows panel, run by a click on their pictures:
    // every shadow group, the key text colours and the colour regions at once.
    void shadowTh1(); void shadowTh2(); void shadowTh3(); void shadowTh4();
    void gamePlayCb_function(); // "Include Header" of the game-play colours

private:
    void runShadowPreset(int preset); // the step list of preset 1..4

public:
    void restyleForPreset(int set);
    // The keys, the ABC bar and the home-row marks in the preset's look; the
    // done marks and golden highlight before or after the home-row marks.
    void closeShadowPreset(bool marksFirst);

    // ==== themes/ the keyboard and paint theme files =============================================
public slots:
    // The keyboard and paint themes, saved from their members line by line and opened
    // back into them once the whole file passes its checks (theme_slots.cpp); the loads
    // turn texts back into settings and show the theme, paint in three stages (theme_apply.cpp).
    void saveKeyboard_Function(); void openKeyboard_Function(); void loadKeyboard(); void savePaint_Function();
    void openPaint_Function(); void loadPaint1(); void loadPaint2(); void loadPaint3();
};
