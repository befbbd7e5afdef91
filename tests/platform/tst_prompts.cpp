#include "platform/prompts.h"
#include "testapp.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers each modal dialog of kind D that comes up while it lives, as the user would.
template <class D> class AnswerModal {
public:
    explicit AnswerModal(std::function<void(D &)> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [answer = std::move(answer)] {
            if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget()))
                answer(*dialog);
        });
        m_poll.start(10);
    }

private:
    QTimer m_poll;
};

} // namespace

class TestPrompts : public QObject {
    Q_OBJECT
private slots:
    // The real file dialog's filter: each description shows its patterns once, whether or
    // not it already names them; *.* is every file.
    void fileDialogFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("selected");
        QTest::newRow("described with patterns")
            << "JPEG (*.jpg)|*.jpg|Bitmap(*.bmp)|*.bmp|Gif (*.gif)|*.gif" << 2
            << "JPEG (*.jpg);;Bitmap (*.bmp);;Gif (*.gif)" << "Bitmap (*.bmp)";
        QTest::newRow("plain descriptions") << "Text|*.txt|All files|*.*" << 1 << "Text (*.txt);;All files (*)"
                                            << "Text (*.txt)";
        QTest::newRow("several patterns") << "Reports (*.st*)|*.st*;*.txt" << 1 << "Reports (*.st* *.txt)"
                                          << "Reports (*.st* *.txt)";
    }
    void fileDialogFilters()
    {
        QFETCH(QString, filter);
        QFETCH(int, index);
        QString selected;
        QTEST(QtPrompts::qtFilter(filter, index, &selected), "qt");
        QTEST(selected, "selected");
    }

    void answersPlayBackInOrder()
    {
        ScriptedPrompts p;
        QStringList failures;
        p.onFailure = [&](const QString &why) { failures << why; };
        p.answerMsg(Answer::Yes, QStringLiteral("Save"));
        p.answerInput(QStringLiteral("Eagles"));
        p.answerOpen(QString());
        QCOMPARE(p.msgBox(QStringLiteral("Save changes?\rNow"), Mb::YesNo | Mb::Question), int(Answer::Yes));
        QCOMPARE(p.inputBox(QStringLiteral("Team name")), QStringLiteral("Eagles"));
        QVERIFY(p.openFile([] { FileDialogRequest r; r.title = QStringLiteral("Open Team"); return r; }()).cancelled);
        QVERIFY(failures.isEmpty());
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Save changes?\nNow")});
        QCOMPARE(p.shown().first().title, QStringLiteral("Brindlecap"));
    }

    void unscriptedOrMismatchedPromptsFail()
    {
        ScriptedPrompts p;
        QStringList failures;
        p.onFailure = [&](const QString &why) { failures << why; };
        QCOMPARE(p.msgBox(QStringLiteral("Surprise")), int(Answer::Cancel));
        p.answerInput(QStringLiteral("x"));
        QCOMPARE(p.msgBox(QStringLiteral("Another")), int(Answer::Cancel));
        p.answerMsg(Answer::OK, QStringLiteral("expected words"));
        p.msgBox(QStringLiteral("other words"));
        QCOMPARE(failures.size(), 3);
        QVERIFY(failures[0].contains(QStringLiteral("Surprise")));
    }

    void testAppStartsFreshWithFakes()
    {
        TestApp t;
        QVERIFY(t.app().launchFolder() != t.app().initialDataFolder());
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 0"),
                                       QStringLiteral(" 1"));
        QCOMPARE(t.app().settings().GetSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 0")),
                 QStringLiteral(" 1"));
        QVERIFY(QFile::exists(t.settingsFolder() + QStringLiteral("/KVDL4.ini")));
    }

    // Qt's printer dialog, shown: its OK button says what the dialog is for; the printer's
    // properties keep their own buttons.
    void printerDialogButton_data()
    {
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("caption");
        QTest::newRow("print") << int(PrinterDialogUse::Print) << "&Print";
        QTest::newRow("set-up") << int(PrinterDialogUse::SetUp) << "&OK";
    }
    void printerDialogButton()
    {
        QFETCH(int, use);
        QFETCH(QString, caption);
        QPrinter printer;
        QPrintDialog dialog(&printer);
        QtPrompts::captionPrinterDialog(dialog, PrinterDialogUse(use));
        dialog.open();
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        const QList<QDialogButtonBox *> rows = dialog.findChildren<QDialogButtonBox *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(rows.size(), 1);
        QPushButton *ok = rows.first()->button(QDialogButtonBox::Ok);
        QVERIFY(ok);
        QCOMPARE(ok->text(), caption);
        QCOMPARE(printerDialogButtonText(PrinterDialogUse(use)), caption);
        dialog.reject();

        // No page range or selection is offered: every print prints its whole document.
        QPrintDialog shown(&printer);
        QtPrompts::captionPrinterDialog(shown, PrinterDialogUse(use));
        bool offered = true;
        QTimer::singleShot(0, &shown, [&] {
            const auto *range = shown.findChild<QRadioButton *>(QStringLiteral("printRange"));
            const auto *selection = shown.findChild<QRadioButton *>(QStringLiteral("printSelection"));
            offered = !range || !selection || range->isEnabled() || selection->isEnabled();
            shown.reject();
        });
        shown.exec();
        QVERIFY(!offered);
    }

    // A box comes up over the window in front, a window of its own beside the main window
    // included; in the moment after a box closes, when no window is active yet, the next box
    // still comes up over that window and does not raise the main window over it.
    void boxesStayOverTheWindowInFront()
    {
        QWidget main, sheet;
        main.resize(400, 300);
        sheet.resize(300, 200);
        main.show();
        sheet.show();
        sheet.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QtPrompts prompts(&main);
        QList<QWidget *> owners;
        const AnswerModal<QMessageBox> answer([&](QMessageBox &box) {
            owners << box.parentWidget();
            box.accept();
        });
        prompts.msgBox(QStringLiteral("File Saved"));
        QApplication::setActiveWindow(nullptr);
        prompts.msgBox(QStringLiteral("Game Worksheet Cleared."));
        sheet.hide();
        QApplication::setActiveWindow(nullptr);
        prompts.msgBox(QStringLiteral("Closed"));
        QCOMPARE(owners, (QList<QWidget *>{&sheet, &sheet, &main}));
    }

    // A box closed with its window's close box answers as its Cancel would, or its only button;
    // a Yes/No box, which has no Cancel, answers Cancel too, not No: Qt took the close box for
    // its No, and "Do you want to save changes ?" dropped the changes. Its buttons and Esc
    // answer as before.
    void closeBoxAnswer_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("press"); // the button pressed, or 0 for the close box, -1 for Esc
        QTest::addColumn<int>("answer");
        QTest::newRow("yes/no, close box") << int(Mb::YesNo) << 0 << int(Answer::Cancel);
        QTest::newRow("yes/no, No") << int(Mb::YesNo) << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("yes/no, Yes") << int(Mb::YesNo) << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("yes/no, Esc") << int(Mb::YesNo) << -1 << int(Answer::No);
        QTest::newRow("yes/no/cancel, close box") << int(Mb::YesNoCancel) << 0 << int(Answer::Cancel);
        QTest::newRow("yes/no/cancel, No") << int(Mb::YesNoCancel) << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("ok/cancel, close box") << int(Mb::OKCancel) << 0 << int(Answer::Cancel);
        QTest::newRow("ok, close box") << int(Mb::OK) << 0 << int(Answer::OK);
    }
    void closeBoxAnswer()
    {
        QFETCH(int, style);
        QFETCH(int, press);
        QFETCH(int, answer);
        const AnswerModal<QMessageBox> user([press](QMessageBox &box) {
            if (press == 0)
                box.close();
            else if (press < 0)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.button(QMessageBox::StandardButton(press))->click();
        });
        QtPrompts prompts;
        QCOMPARE(prompts.msgBox(QStringLiteral("Do you want to save changes ?"), style), answer);
    }

    // A message naming a long name or path without a blank in it (a refused 255-letter team
    // name) stays on the screen: the name is broken over lines, not cut at the screen's edge,
    // and reads as given, letters and all. A short message keeps its one line.
    void messageWithALongNameStaysOnTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("broken");
        QTest::newRow("long name") << "Invalid team name " + QString(255, QLatin1Char('w')) + ".tm" << true;
        QTest::newRow("long path") << "Problem or cannot locate file /home/coach/" + QString(27, QLatin1Char('x'))
                                          + QString::fromUtf8("\xF0\x9F\x8F\x88") + QString(60, QLatin1Char('y')) + ".tm"
                                   << true;
        QTest::newRow("short") << QStringLiteral("File Saved") << false;
    }
    void messageWithALongNameStaysOnTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(bool, broken);
        QRect box, screen;
        QString shown;
        const AnswerModal<QMessageBox> answer([&](QMessageBox &dialog) {
            box = dialog.frameGeometry();
            screen = dialog.screen()->availableGeometry();
            shown = dialog.text();
            dialog.accept();
        });
        QtPrompts prompts;
        prompts.msgBox(text);
        QVERIFY2(box.width() <= screen.width(), qPrintable(QStringLiteral("%1 > %2").arg(box.width()).arg(screen.width())));
        QCOMPARE(shown.contains(QChar(0x200B)), broken);
        // A letter beyond 16 bits (its two halves the 40th and 41st of the run here) is not cut.
        for (qsizetype i = 0; i + 1 < shown.size(); ++i)
            QVERIFY(!(shown[i] == QChar(0x200B) && shown[i + 1].isLowSurrogate()));
        QCOMPARE(shown.remove(QChar(0x200B)), text);
    }

    // A message or a prompt that names what the user typed shows it as typed, however it
    // looks: "OK To Add Iso <B gap> Right" read "OK To Add Iso Right", its end in bold, and
    // "Ok to delete the play: " a name in italics without its marks.
    void namesShowAsTyped_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("text");
        QTest::newRow("new play") << false << "OK To Add Iso <B gap> Right";
        QTest::newRow("delete play") << false << "Ok to delete the play: <i>Trips</i> Left\r\rNote: Hit <Cancel> to undo a deleted play";
        QTest::newRow("prompt") << true << "Rename <u>Power</u> & Counter";
    }
    void namesShowAsTyped()
    {
        QFETCH(bool, input);
        QFETCH(QString, text);
        QString shown;
        bool plain = false;
        const auto read = [&](QLabel *label) {
            QVERIFY(label);
            shown = label->text();
            plain = label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(shown);
        };
        const AnswerModal<QMessageBox> message([&](QMessageBox &box) {
            read(box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            box.accept();
        });
        const AnswerModal<QInputDialog> prompt([&](QInputDialog &box) {
            read(box.findChild<QLabel *>());
            box.accept();
        });
        QtPrompts prompts;
        if (input)
            prompts.inputBox(text, QStringLiteral("Rename"), QString());
        else
            prompts.msgBox(text, Mb::YesNo, QStringLiteral("Delete Play"));
        QVERIFY2(plain, qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("<")));
    }

    // The real colour dialog's title bar says what is being set; with no title it keeps its own.
    void colorDialogTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("given") << "Set Color for Stats Background";
        QTest::newRow("none") << "";
    }
    void colorDialogTitle()
    {
        QFETCH(QString, title);
        const QString expected = title.isEmpty() ? QColorDialog().windowTitle() : title;
        QString shown;
        const AnswerModal<QColorDialog> answer([&](QColorDialog &dialog) {
            shown = dialog.windowTitle();
            dialog.reject();
        });
        QtPrompts prompts;
        QVERIFY(!prompts.chooseColor(Qt::red, title));
        QCOMPARE(shown, expected);
    }

    // The input box is wide enough for its whole title and its whole proposed answer: the
    // rename's title ("Rename " and the team) and a start-up folder were cut off. OK gives the
    // answer back, Cancel nothing.
    void inputBoxShowsTitleAndAnswerWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<bool>("accept");
        QTest::newRow("rename") << "Rename riversidehawks.tm" << "riversidehawks.tm" << true;
        QTest::newRow("start-up folder") << "Set startup directory" << "/home/coach/.local/share/brindlecap/teams" << true;
        QTest::newRow("cancelled") << "Rename sample.tm" << "sample.tm" << false;
    }
    void inputBoxShowsTitleAndAnswerWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        QFETCH(bool, accept);
        int boxWidth = 0, titleWidth = 0, editWidth = 0, answerWidth = 0;
        const AnswerModal<QInputDialog> answer([&](QInputDialog &box) {
            QFont bold = box.font();
            bold.setBold(true);
            boxWidth = box.width();
            titleWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
            const auto *edit = box.findChild<QLineEdit *>();
            QVERIFY(edit);
            editWidth = edit->contentsRect().width();
            answerWidth = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
            accept ? box.accept() : box.reject();
        });
        QtPrompts prompts;
        const QString got = prompts.inputBox(QStringLiteral("Enter path"), title, proposed);
        QCOMPARE(got, accept ? proposed : QString());
        // Beside the title the title bar holds the window's icon and its three buttons.
        QVERIFY2(boxWidth > titleWidth + 100, qPrintable(QStringLiteral("%1 <= %2 + 100").arg(boxWidth).arg(titleWidth)));
        QVERIFY2(editWidth > answerWidth, qPrintable(QStringLiteral("%1 <= %2").arg(editWidth).arg(answerWidth)));
    }

    // A prompt of long lines (the worksheet's "Add Player" box) is wrapped: the box, its answer
    // and its OK and Cancel stay on the screen. A short prompt stays on one line.
    void inputBoxWrapsALongPrompt_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("add player") << "Use the Brindlecap team form to add players when possible. Players added here "
                                       "will be automatically added to the Brindlecap team database only if they have "
                                       "game statistics when [POST STATS] is pressed.\r\rFormat (## Player Name)"
                                    << true;
        QTest::newRow("short") << "Team name" << false;
    }
    void inputBoxWrapsALongPrompt()
    {
        QFETCH(QString, prompt);
        QFETCH(bool, wrapped);
        QRect box, screen;
        QList<QRect> buttons;
        bool wraps = false;
        const AnswerModal<QInputDialog> answer([&](QInputDialog &dialog) {
            box = dialog.frameGeometry();
            screen = dialog.screen()->availableGeometry();
            for (const QPushButton *button : dialog.findChildren<QPushButton *>())
                buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            wraps = dialog.findChild<QLabel *>()->wordWrap();
            dialog.accept();
        });
        QtPrompts prompts;
        prompts.inputBox(prompt, QStringLiteral("Player Added to Riverside Hawks"), QString());
        QCOMPARE(wraps, wrapped);
        QVERIFY2(box.width() <= screen.width(), qPrintable(QStringLiteral("%1 > %2").arg(box.width()).arg(screen.width())));
        QCOMPARE(buttons.size(), 2);
        for (const QRect &button : buttons)
            QVERIFY2(button.width() <= screen.width() && button.right() - box.left() < screen.width(),
                     qPrintable(QStringLiteral("button at %1..%2").arg(button.left()).arg(button.right())));
    }

    // A layout font that is not installed comes up as the face drawn for it, bold and italic
    // kept; OK without a change gives back the font as it was, under its own name.
    void fontDialogStartsFromTheFontShown()
    {
        const QStringList installed = QFontDatabase::families();
        if (installed.contains(QStringLiteral("Arial"), Qt::CaseInsensitive) ||
            !installed.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive))
            QSKIP("needs Liberation Sans installed and Arial not");
        QFont shown;
        const AnswerModal<QFontDialog> answer([&](QFontDialog &dialog) {
            shown = dialog.currentFont();
            dialog.accept();
        });
        FontChoice initial;
        initial.name = QStringLiteral("Arial");
        initial.size = 13.5;
        initial.bold = true;
        initial.italic = true;
        QtPrompts prompts;
        const std::optional<FontChoice> chosen = prompts.chooseFont(initial);
        QCOMPARE(shown.family(), QStringLiteral("Liberation Sans"));
        QVERIFY(shown.bold() && shown.italic());
        QVERIFY(chosen);
        QCOMPARE(chosen->name, QStringLiteral("Arial"));
        QVERIFY(chosen->bold && chosen->italic);
        QCOMPARE(chosen->size, 13.5);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPrompts)
#include "tst_prompts.moc"
