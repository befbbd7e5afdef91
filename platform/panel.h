#pragma once

#include "platform/control.h"

#include <functional>

// A three-dimensional panel: a container, and a status line through its caption. Its outer
// and inner bevels are each none, inset or raised. Click and DblClick run on the left button.
class Panel : public Control {
public:
    enum Bevels : int { None = 0, Inset = 1, Raised = 2 };
    enum Alignments : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit Panel(QWidget *parent, const QString &caption = QString());
    ~Panel() override;

    const QString &Caption() const;
    void setCaption(const QString &caption);
    // Where the caption stands across the panel; it is always in the middle from top to
    // bottom. Centred at first.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // Raised outside and no inner bevel at first. Other values raise 380.
    int BevelOuter() const { return m_bevelOuter; }
    int BevelInner() const { return m_bevelInner; }
    void setBevelOuter(int bevel);
    void setBevelInner(int bevel);
    // Off, every "&" of the caption shows as itself (a status line's text); on at first, an "&"
    // marks an access key and is not shown. ShownCaption is the text drawn.
    bool UseMnemonic() const { return m_useMnemonic; }
    void setUseMnemonic(bool on);
    QString ShownCaption() const;

    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void mouseClicked() override { raise(onClick); }
    void mouseDoubleClicked() override { raise(onDblClick); }

private:
    class Surface;
    Surface *m_surface;
    int m_alignment = AlignCenter;
    int m_bevelOuter = Raised;
    int m_bevelInner = None;
    bool m_useMnemonic = true;
};
