#pragma once

#include <QStringList>

class App;

// The live worksheet that stands open beside the game window while a game is scored live.
// It reads the game it works on from the game window when it opens.
class LiveWorksheetPort {
public:
    virtual ~LiveWorksheetPort() = default;
    // Opens the worksheet (modeless, a window of its own) or, when open, brings it forward.
    virtual void show() = 0;
    // Closes it; nothing happens when it is not open.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isMinimised() const = 0;
    // Back to its normal size from minimised.
    virtual void restore() = 0;
};

// Stands in for the worksheet until it exists: keeps its state and the calls made to it.
class LiveWorksheetStandIn : public LiveWorksheetPort {
public:
    void show() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool isMinimised() const override { return m_open && m_minimised; }
    void restore() override;
    // Acting as the user.
    void minimise();

    // "show", "close", "restore", in the order called.
    QStringList calls;

private:
    bool m_open = false;
    bool m_minimised = false;
};

// The worksheet the App provides, else the App's stand-in.
LiveWorksheetPort &LiveWorksheet(App &app);
