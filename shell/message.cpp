/*
 * Shows a long text in a window laid out in twips. A request first puts an LF after each CR in the
 * text, then takes one of two routes: under an active modal widget it fills a modal window and
 * waits in exec(), otherwise it fills the modeless one and returns. Both kinds share one
 * constructor, and a resize event fits the box and button again.
 */
#include "shell/message.h"

#include "platform/controlnames.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/frmstatus.h"

#include <QApplication>
#include <QWindow>

LongTextWindow::LongTextWindow(App &)
    : QDialog(nullptr), Box(this, true), OKButton(this, QStringLiteral("OK")),
      CancelButton(this, QStringLiteral("Cancel"))
{
    setWindowTitle(QStringLiteral("Dialog Caption"));
    resize(twipsToPixels(9060), twipsToPixels(4845));
    setSizeGripEnabled(true);

    Box.Move(90, 120, 8925, 4035);
    Box.setScrollBars(TextBox::Vertical);
    Box.setLocked(true);
    Box.setBackColor(QColor(192, 192, 192));
    Box.setFontName(QStringLiteral("MS Sans Serif"));
    Box.setFontSize(9.75);

    OKButton.Move(4080, 4320, 1215, 375);
    OKButton.setDefault(true);
    OKButton.onClick = [this] { OKButton_Click(); };
    CancelButton.setVisible(false);

    nameControls({NAMED(Box), NAMED(OKButton), NAMED(CancelButton)});
}

LongTextWindow::~LongTextWindow() = default;

void LongTextWindow::Form_Resize()
{
    const int width = pixelsToTwips(this->width());
    const int height = pixelsToTwips(this->height());
    PassOver([&] { Box.setWidth(width - 300); });
    PassOver([&] { Box.setHeight(height - 1200); });
    // The box must be sized first, as both button positions are read from it: a window 4845 twips
    // high gives a box of about 3645 and a button top of 3945.
    PassOver([&] { OKButton.setTop(Box.Height() + 300); });
    PassOver([&] { OKButton.setLeft(Box.Width() / 2 - OKButton.Width() / 2 + 100); });
}

void LongTextWindow::OKButton_Click()
{
    close();
}

void LongTextWindow::reject()
{
    // Escape closes the window as OK does, so that a closed window is a destroyed one.
    QDialog::reject();
    close();
}

void LongTextWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

QString MessageDisplayText(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.count(QLatin1Char('\r')));
    for (const QChar ch : text) {
        shown += ch;
        // "a\rb" grows from 3 characters to 4. An LF already there is kept as well, so "a\r\nb"
        // becomes "a\r\n\nb".
        if (ch == QLatin1Char('\r'))
            shown += QLatin1Char('\n');
    }
    return shown;
}

void ShowMessageWindow(App &app, const QString &text, const QString &caption)
{
    const QString shown = MessageDisplayText(text);
    // A modeless window cannot be shown while a modal one is up; the text then goes into a
    // modal window of its own.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        PassOver([&] {
            Message2 &box = app.window<Message2>();
            PlaceOverMainWindow(app, box);
            // Asking for the id creates the native window; until then windowHandle() can be null,
            // and the transient parent could not be set on it.
            box.winId();
            if (QWindow *over = modal->windowHandle())
                box.windowHandle()->setTransientParent(over);
            box.setWindowTitle(caption);
            box.Box.setText(shown);
            box.exec();
        });
        return;
    }
    // Asked before window<Message>(), after which a window exists either way and a new one could
    // not be told from an open one.
    const bool wasOpen = app.existing<Message>() != nullptr;
    Message &box = app.window<Message>();
    if (!wasOpen)
        PlaceOverMainWindow(app, box);
    box.show();
    box.raise();
    box.activateWindow();
    box.setWindowTitle(caption);
    box.Box.setText(shown);
}
