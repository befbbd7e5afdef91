#pragma once

#include <QObject>
#include <QString>

class App;
class PlaybookView;
class frmTeamsOpen;

// The Playbook tab's options that reach beyond the symbols: End Zone and Rotate 90 choose the
// field picture (Rotate 90 may turn the whole play a quarter), Auto Update warns how the save
// carries moves on, Show Defensive Lines redraws the lines. Their handler runs whenever a box
// changes value, by the user or by a load, prompts included. Also the hover texts of all six
// boxes. Made by installLinesAndOptions as a child of the view.
class PlaybookOptions : public QObject {
    Q_OBJECT
public:
    PlaybookOptions(App &app, PlaybookView &view, frmTeamsOpen &window);

    // chkQuiz_Click for the boxes 1 to 4; others do nothing.
    void chkQuiz_Click(int index);
    // The hover of box `index`: its text in the status line while hover tips are on.
    void chkQuiz_Event14(int index);

    // The message of any failure in the handler.
    static const QString PictureFailure;

private:
    void showFieldPicture();
    void turnPlay();
    void selectStep(int index);

    App &m_app;
    PlaybookView &m_view;
    frmTeamsOpen &m_window;
};
