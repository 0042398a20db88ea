#pragma once
// The options menu and its panels, and the media the learner chooses there:
// key pictures, the wallpaper picture and the sounds.

#include <QList>
#include <QMovie>
#include <QString>

#include "window_constants.h"

struct OptionsState
{
    // The options menu and the seven panels; at most one panel is open.
    bool optionsMenuShown = false;
    bool colorMadnessPanelOpen = false;
    bool fontsPanelOpen = false;
    bool photosPanelOpen = false;
    bool shadowsPanelOpen = false;
    bool strovicKeyboardPanelOpen = false;
    bool gamePlayPanelOpen = false;
    bool audioPanelOpen = false;

    // The widgets game play does not need, the "A key's map" panel, the
    // rotating tab fingers and the start guide.
    bool nonVitalsHidden = false;
    bool aKeysMapShown = true;
    int rotateTimerId = 0;
    int rotateTicks = 0;
    bool demoStopped = false;

    // A guide cycle is scheduled or running, so a second Start adds none.
    bool demoCycleRunning = false;

    // The four key picture roles (Keys, Keypress, Highlight, Mouseover): each
    // its flag ("1" while a picture is chosen), its file, its movie, the probe
    // that measures the file and the size that fits it to a key.
    QString keysImageChosen;
    QString keysImagePath;
    QMovie keysImageMovie;
    QMovie keysImageProbeMovie;
    int keysImageFitWidth = 54;
    int keysImageFitHeight = 54;
    QString keyPressImageChosen = "0";
    QString keyPressImagePath;
    QMovie keyPressImageMovie;
    QMovie keyPressImageProbeMovie;
    int keyPressImageFitWidth = 54;
    int keyPressImageFitHeight = 54;
    QString highlightImageChosen = "0";
    QString highlightImagePath;
    QMovie highlightImageMovie;
    QMovie highlightImageProbeMovie;
    int highlightImageFitWidth = 54;
    int highlightImageFitHeight = 54;
    QString mouseoverImageChosen;
    QString mouseoverImagePath;
    QMovie mouseoverImageMovie;
    QMovie mouseoverImageProbeMovie;
    int mouseoverImageFitWidth = 54;
    int mouseoverImageFitHeight = 54;

    // The wallpaper picture.
    QString mainImagePath;
    QMovie mainImageMovie;
    QString wallpaperImageSheet;

    // The key sound and the explosion (pulse) sound, and the files the
    // learner has opened for each.
    QString keySound = strovic::silencePath;
    QString pulseSound = strovic::silencePath;
    QString silenceSound = strovic::silencePath;
    QList<QString> uploadedAudio{QString(strovic::silencePath)};
    QList<QString> uploadedAudioPulse{QString(strovic::silencePath)};
};
