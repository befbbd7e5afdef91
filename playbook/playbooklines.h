#pragma once

#include "platform/picturebox.h"
#include "playbook/playbookstate.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <array>
#include <memory>

class App;
class PlaybookView;
class frmTeamsOpen;

// The lines display of the Playbook tab: the Lines button draws the paths of the play shown
// (one step's moves or all of them) into a picture that lies over the field picture and under
// the symbols, and keeps it there until the display is turned off. The line controls' sketch
// tools paint freehand into the same picture.
//
// Made by installLinesAndOptions as a child of the view; the view reaches it through its
// linesPressed hook, the field's mouse through the hooks of panelField and Image1.
class PlaybookLines : public QObject {
    Q_OBJECT
public:
    PlaybookLines(App &app, PlaybookView &view, frmTeamsOpen &window);
    ~PlaybookLines() override;

    // The press of the Lines button cmdSave(2): its caption decides ("Lines" turns the display
    // on from the first step, "Off" turns it off, "Off " draws it again for the step shown).
    void cmdSave2_Click();
    // The sketch tools on the line controls: 0 black, 1 red, 2 blue, 3 eraser, 4 clear.
    void SSSketch_Click(int index);
    // The field's mouse: a chosen sketch tool paints a dot at the point (twips on panelField).
    void panelField_MouseMove(int button, int x, int y);
    void panelField_MouseUp();

    // The kept picture under the symbols: the field with the paths and sketches, shown while
    // the display is on.
    std::unique_ptr<PictureBox> picLines;
    std::array<std::unique_ptr<PictureBox>, 5> SSSketch;
    // The line controls' close box.
    std::unique_ptr<PictureBox> Image6;

private:
    struct Walk;
    void buildControls();
    void wire();
    void turnOff();
    void draw();
    void prepareCanvas();
    // Selects step `index` of the step list and runs its click handling, which loads the step
    // and moves the images, also when it is the step selected already.
    void showStep(int index);
    // Loads the step selected into SymbolPlaces (no image moves); false without a play or step.
    bool reloadShownStep();
    SymbolPlaceTable imagePlaces() const;
    QPointF centre(int s, const SymbolPlace &place) const;
    void drawSegment(Walk &walk, int s, bool lastStep);
    void drawLine(QPointF from, QPointF to, Qt::PenStyle style);
    void noticeOnce();

    App &m_app;
    PlaybookView &m_view;
    frmTeamsOpen &m_window;
    // The pen of the field panel, kept between drawings as the panel keeps it.
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    // What picLines shows while the display is on; null while it is off.
    QImage m_canvas;
};

// Fills the view's Lines and options hooks: the lines display with its line controls and
// sketch tools, and the options End Zone, Auto Update, Show Defensive Lines and Rotate 90 with
// the hover texts of all six boxes.
void installLinesAndOptions(App &app, PlaybookView &view);
