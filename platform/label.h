#pragma once

#include "platform/control.h"

#include <functional>

class QLabel;

// A caption the user cannot edit. Change runs on every real change of the caption made by
// code; Click and DblClick on the left button (after MouseUp), MouseMove as the pointer moves.
// An "&" marks the next character as the access key and is not shown ("&&" shows one),
// unless UseMnemonic is off.
class Label : public Control {
public:
    enum Alignments : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit Label(QWidget *parent, const QString &caption = QString());
    ~Label() override;

    const QString &Caption() const { return m_caption; }
    // Raises Change when the caption differs.
    void setCaption(const QString &caption);
    void setCaptionQuiet(const QString &caption);

    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // 0 none, 1 a single line.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // Sizes the label to its caption: its width and height, or with WordWrap its height.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // Off, every "&" shows as itself: for captions that hold the user's data, not an access key.
    bool UseMnemonic() const { return m_useMnemonic; }
    void setUseMnemonic(bool on);
    // On, a one-line caption wider than the label shows its start and end with "…" between,
    // rather than being cut off at its edges; Caption() keeps the whole text.
    bool ElideMiddle() const { return m_elideMiddle; }
    void setElideMiddle(bool on);

    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // Acting as the user.
    void userClick();
    void userDblClick();

protected:
    void mouseClicked() override { raise(onClick); }
    void mouseDoubleClicked() override { raise(onDblClick); }
    void fontChanged() override;
    bool filterEvent(QWidget *source, QEvent *event) override;

private:
    void fit();
    void showText();

    QLabel *m_label;
    QString m_caption;
    int m_alignment = AlignLeft;
    int m_borderStyle = 0;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_useMnemonic = true;
    bool m_elideMiddle = false;
    QString m_shown; // the caption as drawn, before any eliding
};
