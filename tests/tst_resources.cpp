// The embedded bundle: it holds exactly the files the program names, each
// one decodes (animations really animate, sounds are well-formed short WAVs),
// the pictures whose size matters have it, and every ":/new/prefix1/" path
// written in the program's sources exists in the bundle.

#include "harness.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Every bundle path is this prefix plus a file name, and bundleFiles strips exactly its length
// from the iterator's results, so it must keep its trailing slash.
const QString kPrefix = QStringLiteral(":/new/prefix1/");

// Sorts each entry into the data-driven tests: Still and Animation rows go to picturesDecode,
// Sound rows to soundsAreShortPcmWaves; Animation also demands several frames that differ and an
// endless loop.
enum class Kind { Still, Animation, Sound };

// A name exactly as it must appear in the bundle, as a Latin-1 C string, with the kind of check it
// gets.
struct Entry {
    const char *name;
    Kind kind;
};

// Everything the program shows or plays. Names are case-sensitive.
const Entry kBundle[] = {
    // pictures
    {"AlphabetBarFinished.png", Kind::Still}, {"Instructions.png", Kind::Still}, {"Lines.png", Kind::Still},
    {"Shadows2.png", Kind::Still}, {"animation.png", Kind::Still}, {"arrow2.png", Kind::Still},
    {"arrowDown.png", Kind::Still}, {"arrowUp.png", Kind::Still}, {"bottomLeft1.png", Kind::Still},
    {"bottomLeftPix.png", Kind::Still}, {"bottomRightPix.png", Kind::Still}, {"bridge2.png", Kind::Still},
    {"cantFindIt.png", Kind::Still}, {"chdown.png", Kind::Still}, {"chmiddle.png", Kind::Still},
    {"chup.png", Kind::Still}, {"circleKey.png", Kind::Still}, {"clickKeyToSet.png", Kind::Still},
    {"colorPicker.png", Kind::Still}, {"cp.png", Kind::Still}, {"currentGame.png", Kind::Still},
    {"downleft1.png", Kind::Still}, {"duck.png", Kind::Still}, {"extra1.png", Kind::Still},
    {"fonts3.png", Kind::Still}, {"gamePlay.png", Kind::Still}, {"gamePlay3.png", Kind::Still},
    {"glasses.png", Kind::Still}, {"help.png", Kind::Still}, {"hideNonVitals.PNG", Kind::Still},
    {"highlight.png", Kind::Still}, {"insLeft.png", Kind::Still}, {"insRight.png", Kind::Still},
    {"installedThemes.png", Kind::Still}, {"jalebiYum.png", Kind::Still}, {"key.png", Kind::Still},
    {"keyPress.png", Kind::Still}, {"keyboard.png", Kind::Still}, {"left.PNG", Kind::Still},
    {"mainScreen.png", Kind::Still}, {"mouse2.png", Kind::Still}, {"mouseOver.png", Kind::Still},
    {"open.png", Kind::Still}, {"options.png", Kind::Still}, {"paint.png", Kind::Still},
    {"pictures.png", Kind::Still}, {"playLabel.png", Kind::Still}, {"push.png", Kind::Still},
    {"quit.png", Kind::Still}, {"right.PNG", Kind::Still}, {"russianNosferatu.png", Kind::Still},
    {"save.png", Kind::Still}, {"saveFile.png", Kind::Still}, {"scoreboard.png", Kind::Still},
    {"smallNote.png", Kind::Still}, {"soundEffects1.png", Kind::Still}, {"squareKey.png", Kind::Still},
    {"start1.png", Kind::Still}, {"start2.png", Kind::Still}, {"start3.png", Kind::Still},
    {"strick.png", Kind::Still}, {"strovic1.png", Kind::Still}, {"strovicTypingPelmor.png", Kind::Still},
    {"topLeftPix.png", Kind::Still}, {"topRightPix.png", Kind::Still}, {"topleft1.png", Kind::Still},
    {"topright1.png", Kind::Still}, {"transparent_text_effectCov.png", Kind::Still},
    {"veryCenter.PNG", Kind::Still}, {"videoLogo.png", Kind::Still}, {"wallpaper.png", Kind::Still},
    // GIFs: two stills, the rest animated
    {"blank.gif", Kind::Still}, {"iconOpen.gif", Kind::Still},
    {"angryEmotion2.gif", Kind::Animation}, {"birdsdance2.gif", Kind::Animation},
    {"bouncingSheepSmall.gif", Kind::Animation}, {"butterfly1.gif", Kind::Animation},
    {"english.gif", Kind::Animation}, {"explodeAll.gif", Kind::Animation}, {"explodeAll2.gif", Kind::Animation},
    {"kittyWalk.gif", Kind::Animation}, {"marbleTransparentSmall.gif", Kind::Animation},
    {"pulsingLightSmall.gif", Kind::Animation}, {"rain.gif", Kind::Animation}, {"russianFlag.gif", Kind::Animation},
    {"snow.gif", Kind::Animation}, {"snowSmall.gif", Kind::Animation}, {"snowfall.gif", Kind::Animation},
    {"swirl1.gif", Kind::Animation}, {"swirl1Small.gif", Kind::Animation},
    // sounds
    {"bark.wav", Kind::Sound}, {"bubble2.wav", Kind::Sound}, {"chime1.wav", Kind::Sound},
    {"explosion1.wav", Kind::Sound}, {"machineGun2.wav", Kind::Sound}, {"meow.wav", Kind::Sound},
    {"photon.wav", Kind::Sound}, {"photon2.wav", Kind::Sound}, {"quack1.wav", Kind::Sound},
    {"silence.wav", Kind::Sound}, {"typewriter.wav", Kind::Sound}, {"whistle.wav", Kind::Sound},
};

// Walks the resource tree under the prefix, subfolders included, and returns paths relative to it,
// sorted; a file in a subfolder comes back as "sub/name" and can only match an entry written that
// way.
QStringList bundleFiles()
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/new/prefix1"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(kPrefix.size());
    // Sorting makes the result independent of iteration order, so comparisons and printed lists
    // are stable.
    names.sort();
    return names;
}

// What a WAV file's header says, or why it isn't one.
struct WaveInfo {
    // Empty when a fmt chunk and then a data chunk were found; otherwise the first problem met,
    // and the other fields keep whatever was read before it.
    QString error;
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0, byteRate = 0, dataBytes = 0;
    QByteArray samples;
    // Data size over bytes per second, e.g. 22050 bytes at 44100 bytes/s gives 0.5 s; a zero byte
    // rate yields 0 instead of dividing by zero, which soundsAreShortPcmWaves then rejects.
    double seconds() const { return byteRate ? double(dataBytes) / byteRate : 0; }
};

// Checks the 12-byte RIFF/WAVE header and the declared size, then steps through chunks from offset
// 12, reading fmt fields, and stops at the first data chunk, which must follow fmt.
WaveInfo readWave(const QByteArray &b)
{
    WaveInfo w;
    // Little-endian reads at a byte offset; the header check, the loop condition and the
    // chunk-length check keep every read made below inside b.
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        w.error = QStringLiteral("no RIFF/WAVE header");
        return w;
    }
    // The RIFF size field counts everything after the first 8 bytes, so a 1000-byte file must
    // declare 992; truncation or trailing bytes fail here.
    if (u32(4) + 8 != quint32(b.size())) {
        w.error = QStringLiteral("RIFF size %1 does not match the file size %2").arg(u32(4) + 8).arg(b.size());
        return w;
    }
    bool haveFmt = false;
    // A chunk header needs 8 whole bytes; fewer left over end the loop and report the missing
    // chunk.
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 len = u32(at + 4);
        // Summed in 64 bits so a huge length field cannot wrap around and pass.
        if (quint64(at) + 8 + len > quint64(b.size())) {
            w.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return w;
        }
        // A fmt chunk shorter than 16 bytes is skipped like any unknown chunk rather than failing;
        // fields sit at offsets 8, 10, 12, 16, 20 (block align) and 22 from the chunk start.
        if (id == "fmt " && len >= 16) {
            haveFmt = true;
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = u32(at + 12);
            w.byteRate = u32(at + 16);
            w.bits = u16(at + 22);
            // For 22050 Hz mono 16-bit the byte rate must be 22050 × 1 × 2 = 44100 and the block
            // align 2; bits/8u is integer division, so 12-bit audio counts as one byte per sample.
            if (w.byteRate != w.rate * w.channels * (w.bits / 8u) || u16(at + 20) != w.channels * (w.bits / 8u)) {
                w.error = QStringLiteral("inconsistent byte rate or block align");
                return w;
            }
        } else if (id == "data") {
            if (!haveFmt) {
                w.error = QStringLiteral("data before fmt");
                return w;
            }
            w.dataBytes = len;
            // Takes exactly len bytes, already known to lie within the file, and returns without
            // looking at later chunks.
            w.samples = b.mid(at + 8, int(len));
            return w;
        }
        // Chunks are padded to an even length: a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
        at += 8 + int(len) + int(len & 1);
    }
    // Reached when the chunks run out without a data chunk.
    w.error = haveFmt ? QStringLiteral("no data chunk") : QStringLiteral("no fmt chunk");
    return w;
}

// Largest distance of a sample from the resting level, 0..1.
double peak(const WaveInfo &w)
{
    // 8-bit samples are unsigned around 128 and 16-bit ones signed around 0: byte 0 gives 1.0,
    // byte 192 gives 0.5, 16-bit −32768 gives 1.0; any other depth gives 0, and both channels of
    // stereo count alike.
    double p = 0;
    if (w.bits == 8) {
        for (char c : w.samples)
            p = qMax(p, qAbs(int(quint8(c)) - 128) / 128.0);
    } else if (w.bits == 16) {
        // Steps by two bytes, so a trailing odd byte is ignored.
        for (int i = 0; i + 1 < w.samples.size(); i += 2)
            p = qMax(p, qAbs(int(qFromLittleEndian<qint16>(w.samples.constData() + i))) / 32768.0);
    }
    return p;
}

// Every ":/new/prefix1/..." path written in the files below `roots` that
// the bundle lacks, as "file:line: path".
QStringList unknownResourcePaths(const QStringList &roots, const QSet<QString> &bundle, int *seen)
{
    // Captures the name up to a quote, apostrophe, angle bracket, ampersand, whitespace, backslash
    // or closing parenthesis, so "&quot;" in escaped rich text ends it; a bare prefix followed by
    // a quote captures nothing, because + needs one character, and is not counted.
    static const QRegularExpression path(QStringLiteral(":/new/prefix1/([^\"'<>&\\s\\\\)]+)"));
    // Only files with these extensions are read; any others under the roots are never scanned.
    const QStringList filters = {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                                 QStringLiteral("*.def"), QStringLiteral("*.html"), QStringLiteral("*.htm"),
                                 QStringLiteral("*.txt")};
    QStringList missing;
    *seen = 0;
    for (const QString &root : roots) {
        QDirIterator it(root, filters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A file that cannot be opened is skipped without being reported.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            int lineNo = 0;
            while (!f.atEnd()) {
                // Read line by line so the reported line is 1-based; a path broken across two
                // lines is not found.
                const QString line = QString::fromUtf8(f.readLine());
                ++lineNo;
                auto m = path.globalMatch(line);
                while (m.hasNext()) {
                    const QString name = m.next().captured(1);
                    ++*seen;
                    // Exact, case-sensitive lookup, so "left.png" does not match the bundled
                    // "left.PNG".
                    if (!bundle.contains(name))
                        missing << QStringLiteral("%1:%2: %3").arg(f.fileName()).arg(lineNo).arg(name);
                }
            }
        }
    }
    return missing;
}

} // namespace

// Every slot reads the bundle through kPrefix paths; each _data slot supplies the rows its
// namesake runs once per row.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Set differences in both directions, each compared with an empty list, so a failure prints
    // the unnamed and the missing names separately.
    void holdsExactlyTheNamedFiles()
    {
        QStringList expected;
        for (const Entry &e : kBundle)
            expected << QString::fromLatin1(e.name);
        expected.sort();
        const QStringList actual = bundleFiles();
        const QSet<QString> a(actual.begin(), actual.end()), x(expected.begin(), expected.end());
        QCOMPARE(QStringList((a - x).values()), QStringList()); // nothing unnamed
        QCOMPARE(QStringList((x - a).values()), QStringList()); // nothing missing
    }

    // Each row pairs a bundled name with the same name in another case.
    void namesAreCaseSensitive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("otherCase");
        QTest::newRow("Instructions") << "Instructions.png" << "instructions.png";
        QTest::newRow("Lines") << "Lines.png" << "lines.png";
        QTest::newRow("Shadows2") << "Shadows2.png" << "shadows2.png";
        QTest::newRow("AlphabetBarFinished") << "AlphabetBarFinished.png" << "alphabetBarFinished.png";
        QTest::newRow("veryCenter") << "veryCenter.PNG" << "veryCenter.png";
        QTest::newRow("left") << "left.PNG" << "left.png";
        QTest::newRow("right") << "right.PNG" << "right.png";
        QTest::newRow("hideNonVitals") << "hideNonVitals.PNG" << "hideNonVitals.png";
    }
    void namesAreCaseSensitive()
    {
        QFETCH(QString, name);
        QFETCH(QString, otherCase);
        // The right case decodes while the other neither exists nor decodes, so a lookup that
        // ignored case would fail here.
        QVERIFY(!QImage(kPrefix + name).isNull());
        QVERIFY(!QFile::exists(kPrefix + otherCase));
        QVERIFY(QImage(kPrefix + otherCase).isNull());
    }

    void picturesDecode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("animated");
        for (const Entry &e : kBundle)
            if (e.kind != Kind::Sound)
                QTest::newRow(e.name) << QString::fromLatin1(e.name) << (e.kind == Kind::Animation);
    }
    void picturesDecode()
    {
        QFETCH(QString, name);
        QFETCH(bool, animated);
        QImageReader reader(kPrefix + name);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        const QImage first = reader.read();
        QVERIFY2(!first.isNull(), qPrintable(reader.errorString()));
        QVERIFY(first.width() > 0 && first.height() > 0);
        // GIFs are checked frame by frame through QMovie; every other entry must be PNG by what
        // QImageReader detects, whatever the case of its extension.
        if (name.endsWith(QLatin1String(".gif"))) {
            QMovie movie(kPrefix + name);
            QVERIFY(movie.isValid());
            if (animated) {
                QVERIFY2(movie.frameCount() > 1, qPrintable(QString::number(movie.frameCount())));
                // every frame decodes, and the picture really changes
                bool changes = false;
                // Every later frame is compared with frame 0; one differing frame is enough.
                QVERIFY(movie.jumpToFrame(0));
                const QImage f0 = movie.currentImage();
                for (int i = 1; i < movie.frameCount(); ++i) {
                    QVERIFY(movie.jumpToFrame(i));
                    QVERIFY(!movie.currentImage().isNull());
                    changes = changes || movie.currentImage() != f0;
                }
                QVERIFY(changes);
                // QMovie reports -1 for an animation that loops forever.
                QCOMPARE(movie.loopCount(), -1);
            } else {
                // The still GIFs must hold exactly one frame.
                QCOMPARE(movie.frameCount(), 1);
            }
        } else {
            QVERIFY(!animated);
            QCOMPARE(QImageReader::imageFormat(kPrefix + name), QByteArray("png"));
        }
    }

    void fixedSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Only the pictures listed here have their size checked; other entries may be any size.
        const struct { const char *name; int w, h; } sizes[] = {
            {"strovicTypingPelmor.png", 1185, 216}, {"russianNosferatu.png", 552, 176}, {"russianFlag.gif", 68, 50},
            {"mainScreen.png", 767, 449}, {"videoLogo.png", 41, 41},
            {"chdown.png", 144, 90}, {"chmiddle.png", 144, 90}, {"chup.png", 144, 90},
            {"topLeftPix.png", 19, 19}, {"topRightPix.png", 19, 19}, {"bottomLeftPix.png", 19, 19},
            {"bottomRightPix.png", 19, 19},
            // pictures of the help pages
            {"start1.png", 135, 294}, {"start2.png", 214, 116}, {"start3.png", 237, 105}, {"strick.png", 237, 105},
            {"cantFindIt.png", 137, 114}, {"gamePlay.png", 259, 145}, {"scoreboard.png", 187, 210},
            {"currentGame.png", 154, 128}, {"animation.png", 110, 104}, {"options.png", 214, 260},
            {"squareKey.png", 58, 58}, {"circleKey.png", 62, 64}, {"insRight.png", 164, 320},
            {"insLeft.png", 110, 140}, {"quit.png", 50, 34}, {"help.png", 118, 45}, {"hideNonVitals.PNG", 76, 46},
            // animations whose own frame size is fixed
            {"explodeAll2.gif", 96, 96}, {"blank.gif", 1, 1}, {"swirl1.gif", 100, 100}, {"kittyWalk.gif", 100, 46},
            {"pulsingLightSmall.gif", 54, 54}, {"snowSmall.gif", 84, 54}, {"rain.gif", 80, 60},
            {"bouncingSheepSmall.gif", 34, 54}, {"marbleTransparentSmall.gif", 54, 54}, {"snowfall.gif", 100, 120},
        };
        for (const auto &s : sizes)
            QTest::newRow(s.name) << QString::fromLatin1(s.name) << QSize(s.w, s.h);
    }
    void fixedSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QImageReader reader(kPrefix + name);
        QCOMPARE(reader.read().size(), size);
        // For GIFs every frame QMovie gives must also have the listed size, not just the first one
        // read.
        if (name.endsWith(QLatin1String(".gif"))) {
            QMovie movie(kPrefix + name);
            for (int i = 0; i < movie.frameCount(); ++i) {
                QVERIFY(movie.jumpToFrame(i));
                QCOMPARE(movie.currentImage().size(), size);
            }
        }
    }

    void blankIsTransparent()
    {
        const QImage img = QImage(kPrefix + QStringLiteral("blank.gif"));
        QCOMPARE(img.size(), QSize(1, 1));
        // Alpha 0 means the single pixel is fully transparent.
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    }

    void soundsAreShortPcmWaves_data()
    {
        QTest::addColumn<QString>("name");
        for (const Entry &e : kBundle)
            if (e.kind == Kind::Sound)
                QTest::newRow(e.name) << QString::fromLatin1(e.name);
    }
    // Format 1 is PCM; a sound must last over 0 and under 1.5 seconds, silence.wav must peak at
    // exactly 0, and every other sound must reach more than half of full scale.
    void soundsAreShortPcmWaves()
    {
        QFETCH(QString, name);
        QFile f(kPrefix + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const WaveInfo w = readWave(f.readAll());
        // The header error, if any, is shown as the failure message.
        TH_VERIFY2(w.error.isEmpty(), w.error);
        QCOMPARE(w.format, quint16(1)); // PCM
        QVERIFY(w.channels == 1 || w.channels == 2);
        QVERIFY(w.bits == 8 || w.bits == 16);
        QVERIFY(w.rate >= 8000 && w.rate <= 48000);
        QVERIFY2(w.seconds() > 0 && w.seconds() < 1.5, qPrintable(QString::number(w.seconds())));
        if (name == QLatin1String("silence.wav"))
            QCOMPARE(peak(w), 0.0);
        else
            QVERIFY2(peak(w) > 0.5, qPrintable(QString::number(peak(w)))); // clearly audible
    }

    // The scanner itself: a path with a typo or the wrong case is reported
    // with its place, a bundled path is not (also inside the escaped rich
    // text of a form), and a path built at run time from the bare prefix is
    // not mistaken for a file.
    void scannerReportsUnknownPaths()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile src(dir.filePath(QStringLiteral("sample.cpp")));
        QVERIFY(src.open(QIODevice::WriteOnly));
        src.write("QPixmap a(\":/new/prefix1/chime1.wav\");\n"
                  "QPixmap b(\":/new/prefix1/left.png\"); QString c = \":/new/prefix1/\" + name;\n");
        src.close();
        QFile ui(dir.filePath(QStringLiteral("form.ui")));
        QVERIFY(ui.open(QIODevice::WriteOnly));
        ui.write("<pixmap resource=\"../resources/resources.qrc\">:/new/prefix1/strovicTypingPelmore.png</pixmap>\n"
                 "&lt;img src=&quot;:/new/prefix1/start1.png&quot; /&gt;\n");
        ui.close();
        const QStringList bundle = bundleFiles();
        int seen = 0;
        QStringList missing = unknownResourcePaths({dir.path()}, QSet<QString>(bundle.begin(), bundle.end()), &seen);
        // Sorted because directory order is not fixed; "form.ui" sorts before "sample.cpp" in the
        // same folder.
        missing.sort();
        // Four matches: chime1.wav, left.png, strovicTypingPelmore.png and start1.png; the bare
        // prefix before `+ name` gives none, and only left.png and the misspelt name are absent
        // from the bundle.
        QCOMPARE(seen, 4);
        QCOMPARE(missing, QStringList({ui.fileName() + QStringLiteral(":1: strovicTypingPelmore.png"),
                                       src.fileName() + QStringLiteral(":2: left.png")}));
    }

    void sourcesNameOnlyBundledFiles()
    {
        const QString top = QStringLiteral(STROVIC_SOURCE_DIR);
        QStringList roots;
        for (const char *sub : {"quorvane", "forms", "windows", "app"}) {
            const QString d = top + QLatin1Char('/') + QLatin1String(sub);
            // Each folder must exist, so a moved or renamed folder fails here rather than scanning
            // nothing.
            QVERIFY2(QDir(d).exists(), qPrintable(d));
            roots << d;
        }
        const QStringList bundle = bundleFiles();
        int seen = 0;
        const QStringList missing =
            unknownResourcePaths(roots, QSet<QString>(bundle.begin(), bundle.end()), &seen);
        // Printed so a passing run still shows how many paths were checked.
        qInfo("%d resource paths in the sources", seen);
        QCOMPARE(missing, QStringList());
    }
};

STROVIC_TEST_MAIN(TestResources)
#include "tst_resources.moc"
