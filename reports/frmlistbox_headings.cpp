// The viewer's heading boxes and key box: the focus mark, the edited mark, the toolbar's view
// of their format, and maximizing the heading area.

#include "reports/frmlistbox.h"

#include "platform/twips.h"

namespace {

const QString MaximizedMark = QStringLiteral("Max");
// Restored, the heading boxes are this high, in twips.
constexpr int RestoredHeight = 720;

} // namespace

void frmListbox::txtStats_GotFocus(int)
{
    txtStats[2]->setTag(QStringLiteral("ON"));
}

void frmListbox::txtStats_Change(int index)
{
    if (index < 0 || index > 2)
        return;
    // The loader fills the boxes while they are disabled: a report just loaded is no changed one.
    if (txtStats[index]->Enabled())
        MarkReportEdited();
}

void frmListbox::showFontOnToolbar(const Control &box)
{
    // Setting a button that changes runs its command, which gives the box what it already has.
    FontBold3D1.setValue(box.FontBold());
    FontItalic3D1.setValue(box.FontItalic());
    FontUnderline3D1.setValue(box.FontUnderline());
    cmbFonts[0]->setTextQuiet(box.FontName());
    cmbFonts[1]->setTextQuiet(QString::number(int(box.FontSize())));
}

void frmListbox::txtStats_Click(int)
{
    const int k = lblStats.Alignment();
    const int shown = k >= 0 && k < 3 ? k : 2;
    // A click in the grid may have pressed another alignment: this one's command then runs.
    Align3D1[shown]->setValue(true);
    showFontOnToolbar(*txtStats[shown]);
}

void frmListbox::txtStats_DblClick(int)
{
    // The content panel stands for the window, as in the window's layout.
    const int H = pixelsToTwips(Picture1.widget()->height());
    const int P = panelStatus.Height();
    if (txtStats[0]->Tag() != MaximizedMark) {
        // All three boxes, the hidden ones too, so that a box shown later is maximized as well.
        const int height = H + 720 - P - 1650;
        if (height > 0) {
            for (auto &box : txtStats)
                box->setHeight(height);
        }
        txtStats[0]->setTag(MaximizedMark);
        // The boxes cover the grid; the logo stays on top of them.
        for (auto &box : txtStats)
            box->widget()->raise();
        Picturebox1[0]->widget()->raise();
        return;
    }
    txtStats[0]->setTag(QString());
    for (auto &box : txtStats)
        box->setHeight(RestoredHeight);
    const int G = H - P - RestoredHeight - 950;
    if (G > 0)
        GridStats.setHeightTwips(G);
    GridStats.setTopTwips(txtStats[0]->Top() + RestoredHeight + 50);
    Form_Resize();
    for (auto &box : txtStats)
        box->widget()->raise();
    Picturebox1[0]->widget()->raise();
    GridStats.raise();
}

void frmListbox::txtStats_MouseMove(int, int, int, int, int)
{
    for (RibbonButton *b : {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                            &FontItalic3D1, &FontUnderline3D1, &GridOn3D1, &GroupPushHTML})
        b->setHoverHighlight(false);
    if (txtStats[0]->Tag() == MaximizedMark)
        mouseTip(QStringLiteral("Double Click to restore the text header size"));
    else
        mouseTip(QStringLiteral("Double Click to maximize the text header.  You can type or edit in here. (text may be hidden)"));
    Picturebox1[0]->setBorderStyle(0);
}

void frmListbox::txtHeadings_GotFocus()
{
    txtStats[2]->setTag(QStringLiteral("Head"));
}

void frmListbox::txtHeadings_Click()
{
    showFontOnToolbar(txtHeadings);
}
