#pragma once

#include "platform/control.h"

#include <QPixmap>
#include <functional>

class RibbonGroup;
class QToolButton;

// A toolbar button showing a picture, up (false) or down (true): a toggle of its own, or a
// member of a group of which at most one is down.
//
// Click runs with the new value whenever the value changes, by the user's click or by code.
// When a button goes down while another of its group is down, the other comes up first and
// its Click runs with false, before the Click of the button that went down. Setting the value
// it already has raises nothing.
class RibbonButton : public Control {
public:
    // `group` may be null for a toggle of its own.
    explicit RibbonButton(QWidget *parent, RibbonGroup *group = nullptr);
    ~RibbonButton() override;

    bool Value() const { return m_value; }
    void setValue(bool down);
    void setValueQuiet(bool down);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // Loads the picture from a file; a missing file raises 53, one that is no picture 481.
    void LoadPicture(const QString &path);
    // A text shown where there is no picture.
    QString Caption() const;
    void setCaption(const QString &caption);

    // The highlighted look of the button the mouse entered last; the windows set and clear it.
    bool HoverHighlight() const { return m_highlight; }
    void setHoverHighlight(bool on);

    std::function<void(bool value)> onClick;

    // Acting as the user.
    void userClick();

private:
    friend class RibbonGroup;
    void show();
    void userClicked();

    QToolButton *m_button;
    RibbonGroup *m_group;
    QPixmap m_picture;
    bool m_value = false;
    bool m_highlight = false;
};
