#pragma once

#include <QWidget>
#include <array>

// The "Sample" of the dialogs that print so many to a page: a small white page, 735 by 915 twips,
// with a grey shadow and the dividing lines of a split into one to three columns and rows.
class SplitSample : public QWidget {
public:
    // The grey shadow along the right and the bottom is `shadowPixels` wide.
    SplitSample(QWidget *parent, int shadowPixels);

    static constexpr int PageWidth = 735, PageHeight = 915;

    // Two parts show the middle line, three the two outer ones.
    void setSplit(int columns, int rows);
    // Line k: 0 to 2 the vertical lines from the left, 3 to 5 the horizontal ones from the top.
    bool lineShown(int k) const { return k >= 0 && k < 6 && m_lines[size_t(k)]; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_shadow;
    std::array<bool, 6> m_lines{};
};
