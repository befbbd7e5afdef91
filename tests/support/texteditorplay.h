#pragma once

#include "shell/app.h"
#include "shell/frmdefault.h"

#include <QObject>
#include <QTimer>
#include <functional>

// Plays the user's part in the next text-file editor, which runs modally: once it is up, `look`
// sees it as it opened; then `text` is typed over its contents and saved, or the editor is
// cancelled when `text` is null.
inline void playTextEditor(App &app, const QString &text, std::function<void(frmDefault &)> look)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&app, text, look, poll] {
        frmDefault *dialog = app.existing<frmDefault>();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        look(*dialog);
        if (text.isNull()) {
            dialog->cmdOk[2]->userClick();
            return;
        }
        dialog->TextBox.setText(text);
        dialog->cmdOk[1]->userClick();
    });
    poll->start(0);
}
