#pragma once
// The options menu and its panels, and the media the learner chooses there:
// key pictures, the wallpaper picture and the sounds.

#include <QList>
#include <QMovie>
#include <QString>

#include "window_constants.h"

// One key picture role (Keys, Keypress, Highlight, Mouseover).
struct KeyPictureRole
{
    // "1" while a picture is chosen; two roles start at "0", two empty.
    QString chosen;
    QString path;
    QMovie movie;
    // Measures the file to find the size that fits it to a key.
    QMovie probeMovie;
    int fitWidth = 54;
    int fitHeight = 54;

    KeyPictureRole() = default;
    explicit KeyPictureRole(const QString &chosenAtStart) : chosen(chosenAtStart) {}
};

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

    // The four key picture roles.
    KeyPictureRole keysImage;
    KeyPictureRole keyPressImage{QStringLiteral("0")};
    KeyPictureRole highlightImage{QStringLiteral("0")};
    KeyPictureRole mouseoverImage;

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
