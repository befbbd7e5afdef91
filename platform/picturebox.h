#pragma once

#include "platform/control.h"

#include <QImage>
#include <functional>

// A picture, drawn at its own size from the top left corner or stretched over the control,
// optionally with a border. Other controls may be placed on it (made with widget() as their
// parent). Click and DblClick run on the left button, after MouseUp.
class PictureBox : public Control {
public:
    // The tips icon of the dialogs, a yellow disc with an "i", drawn so that it needs no
    // picture file; `sideTwips` square.
    static QImage tipIcon(int sideTwips);

    explicit PictureBox(QWidget *parent);
    ~PictureBox() override;

    QImage Picture() const;
    // A null image clears the picture.
    void setPicture(const QImage &picture);
    // Loads the picture from a file; a missing file raises 53, one that is no picture 481,
    // and the picture shown stays.
    void LoadPicture(const QString &path);

    // 0 none, 1 a single line; other values raise 380.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // Stretches the picture over the whole control.
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);
    // Sizes the control to its picture (and border).
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // Acting as the user.
    void userClick();
    void userDblClick();

protected:
    void mouseClicked() override { raise(onClick); }
    void mouseDoubleClicked() override { raise(onDblClick); }

private:
    void fit();

    class Surface;
    Surface *m_surface;
    int m_borderStyle = 0;
    bool m_stretch = false;
    bool m_autoSize = false;
};
