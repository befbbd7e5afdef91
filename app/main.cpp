#include "shell/app.h"
#include "shell/mainmenu.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brindlecap"));
    QApplication::setApplicationDisplayName(Prompts::programName());

    AppEnvironment env;
    env.launchFolder = QDir::currentPath();
    env.dataFolder = env.launchFolder;
    env.installFolder = QCoreApplication::applicationDirPath();
    env.arguments = QCoreApplication::arguments().mid(1);
    auto prompts = std::make_unique<QtPrompts>();
    QtPrompts *qtPrompts = prompts.get();
    env.prompts = std::move(prompts);

    App app(std::move(env));
    Mainmenu &frame = app.mainmenu();
    qtPrompts->setParent(&frame);
    frame.show();
    return qapp.exec();
}
