// The viewer's fonts: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::AutoSizeStatGrid(int) {}
void frmListbox::cmbFonts_Click(int) {}
void frmListbox::FontBold3D1_Click(bool) {}
void frmListbox::FontItalic3D1_Click(bool) {}
void frmListbox::FontUnderline3D1_Click(bool) {}
void frmListbox::Align3D1_Click(int, bool) {}
void frmListbox::AutoAdjust3D1_Click(bool) {}
void frmListbox::mnuAutoAdjust_Click() {}
void frmListbox::mnuSpacing_Click(int) {}
void frmListbox::mnuChangeFonts_Click() {}
void frmListbox::Align3D1_MouseMove(int) {}
void frmListbox::AutoAdjust3D1_MouseMove() {}
void frmListbox::FontBold3D1_MouseMove() {}
void frmListbox::FontItalic3D1_MouseMove() {}
void frmListbox::FontUnderline3D1_MouseMove() {}
void frmListbox::Image2_MouseMove(int, int, int, int) {}
