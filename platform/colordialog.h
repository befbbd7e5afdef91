#pragma once

#include "platform/prompts.h"

#include <QColor>
#include <QString>
#include <optional>

// The prompts' colour dialog with a title saying what is being set. The real prompts show it in
// the dialog's title bar; the scripted prompts record it as the dialog's text and title, and
// play back the queued colour answer as for chooseColor.
std::optional<QColor> chooseColorTitled(Prompts &prompts, const QColor &initial, const QString &title);
