// Every text of the form passes through the translation function with the
// context "quorvane"; empty texts make no call; what the translator returns
// is what the widgets show.

#include "form_test_kit.h"
#include "harness.h"
#include "ui_quorvane.h"

#include <QApplication>
#include <QMainWindow>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTest>

using formtest::shownText;

namespace {

// Records every lookup; optionally answers with a marked text.
class RecordingTranslator : public QTranslator
{
public:
    // One record per translate call; only whether disambiguation was null is kept, not its text.
    struct Call {
        QByteArray context;
        QString source;
        bool disambiguationNull;
        int n;
    };
    // With answer false, translate returns an empty string, so Qt moves on to later translators
    // and finally to the source text, and the widgets show their untranslated texts.
    explicit RecordingTranslator(bool answer) : m_answer(answer) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        // calls is mutable because translate is const.
        calls.append({QByteArray(context), QString::fromUtf8(sourceText), disambiguation == nullptr, n});
        return m_answer ? QStringLiteral("T:") + QString::fromUtf8(sourceText) : QString();
    }
    // An unloaded QTranslator reports itself empty, and installTranslator then returns false,
    // which the first test would catch.
    bool isEmpty() const override { return false; }

    mutable QList<Call> calls;

private:
    bool m_answer;
};

} // namespace

class TestFormTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyTextUsesTheQuorvaneContext()
    {
        // It answers nothing, so each widget shows its source text and can be matched against the
        // recorded sources.
        RecordingTranslator translator(false);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QMainWindow window;
        Ui::quorvane ui;
        ui.setupUi(&window);
        // Removing the translator right after setupUi limits the record to calls made while the
        // form was built.
        QCoreApplication::removeTranslator(&translator);

        // This is a lower bound only; it catches a setupUi that translates almost nothing.
        QVERIFY(translator.calls.size() > 1000);
        QSet<QString> sources;
        for (const RecordingTranslator::Call &call : translator.calls) {
            // The toolkit asks for its own strings under its class names.
            if (call.context != "quorvane") {
                QVERIFY2(call.context.startsWith('Q'), call.context.constData());
                continue;
            }
            // The form passes no disambiguation and no plural count, which arrives as -1.
            QVERIFY(call.disambiguationNull);
            QCOMPARE(call.n, -1);
            QVERIFY2(!call.source.isEmpty(), "an empty text made a translation call");
            sources.insert(call.source);
        }

        QVERIFY(sources.contains(window.windowTitle()));
        QStringList missing;
        for (int i = 0; i < Ui::quorvane::entryCount(); ++i) {
            QWidget *w = Ui::quorvane::entries()[i].load(ui);
            if (!w)
                continue;
            const QString text = shownText(w);
            // A non-empty shown text or tool tip missing from the sources means it was set without
            // going through translation.
            if (!text.isEmpty() && !sources.contains(text))
                missing << QString::fromLatin1(Ui::quorvane::entries()[i].name);
            if (!w->toolTip().isEmpty() && !sources.contains(w->toolTip()))
                missing << QString::fromLatin1(Ui::quorvane::entries()[i].name) + QStringLiteral(" (tool tip)");
        }
        // Only the first two table columns are checked; empty cells are skipped because they make
        // no call.
        for (int r = 0; r < ui.table->rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                if (QTableWidgetItem *item = ui.table->item(r, c))
                    if (!item->text().isEmpty() && !sources.contains(item->text()))
                        missing << QStringLiteral("table (%1, %2)").arg(r).arg(c);
        TH_VERIFY2(missing.isEmpty(), missing.join(QStringLiteral(", ")));
    }

    // The translator's answer is what the widgets get.
    void translationsReachTheWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("r7") << "r7" << QStringLiteral("T:ё");
        QTest::newRow("r81") << "r81" << QStringLiteral("T:№");
        QTest::newRow("r92") << "r92" << QStringLiteral("T:\\");
        QTest::newRow("r8_2") << "r8_2" << QStringLiteral("T:ж  ");
        QTest::newRow("r44_3") << "r44_3" << QStringLiteral("T:  '");
        QTest::newRow("start") << "start" << QStringLiteral("T:Start");
        QTest::newRow("mes6") << "mes6" << QStringLiteral("T:One of the three 'b's");
        QTest::newRow("groupBox") << "groupBox" << QStringLiteral("T:Match Game");
        // These widgets have no text, so even an answering translator leaves them empty.
        QTest::newRow("bg1 stays empty") << "bg1" << QString();
        QTest::newRow("rcNone stays empty") << "rcNone" << QString();
    }

    void translationsReachTheWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        RecordingTranslator translator(true);
        QCoreApplication::installTranslator(&translator);
        QMainWindow window;
        Ui::quorvane ui;
        ui.setupUi(&window);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shownText(th::find<QWidget>(ui.centralWidget, name)), text);
        QCOMPARE(window.windowTitle(), QStringLiteral("T:Strovic-Typing: Russian"));
        // The window title and table cells also pass through the translator, and its "T:" mark
        // shows on them.
        QCOMPARE(ui.table->item(4, 0)->text(), QStringLiteral("T:а - /"));
    }

    // No translator: the source texts show.
    void sourceTextsShowWithoutTranslator()
    {
        QMainWindow window;
        Ui::quorvane ui;
        ui.setupUi(&window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Strovic-Typing: Russian"));
        QCOMPARE(ui.r7->text(), QStringLiteral("ё"));
        QCOMPARE(ui.r81->text(), QStringLiteral("№"));
        QCOMPARE(ui.r92->text(), QStringLiteral("\\"));
    }
};

STROVIC_TEST_MAIN(TestFormTexts)
#include "tst_form_texts.moc"
