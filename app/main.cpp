// The program: one QApplication, the start-up switch, and the show window or
// the settings dialog.
#include "assets/pictures.h"
#include "settings_dialog/run_dialog.h"
#include "shell/frm_star.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/form_view.h"
#include "toolkit/platform.h"
#include "toolkit/scheduler.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setWindowIcon(assets::programIcon());
    tk::installFontSubstitutions();

    // Held while this copy shows, or runs the settings dialog: another one
    // sees it. The show lets go as its window closes.
    tk::RunningCopyGuard runningCopy;
    // Declared in the order they are needed, so the window goes before the
    // settings and the scheduler it uses.
    shell::SaverSettings settings;
    tk::Scheduler scheduler(tk::Scheduler::Mode::Real);
    std::unique_ptr<shell::FrmStar> frmStar;
    std::unique_ptr<tk::FormView> view;

    shell::ModeActions actions;
    actions.anotherCopyRunning = [&runningCopy] { return runningCopy.anotherCopyRunning(); };
    actions.readSettings = [](shell::SaverSettings& s) {
        shell::ReadSettingsFile(shell::settingsFilePath(), s);
    };
    actions.startShow = [&](shell::SaverSettings& s) {
        frmStar = std::make_unique<shell::FrmStar>(s, scheduler);
        // The program ends at once: nothing waits for a background picture
        // still being decoded (the keeper abandons it), and another show
        // may start as soon as the window has gone.
        frmStar->onEndProgram = [&view, &runningCopy] {
            runningCopy.release();
            if (view)
                view->hide();
            QCoreApplication::exit(0);
        };
        frmStar->Form_Load();
        frmStar->form().setWindowState(tk::WindowState::Maximized);
        view = std::make_unique<tk::FormView>(frmStar->form());
        tk::ShowCursor(false);
        view->show();
    };
    actions.markConfigurationRunning = [&runningCopy] { runningCopy.markDialogOpen(); };
    actions.runConfiguration = [] { settings_dialog::runSettingsDialog(); };
    actions.message = [](const QString& text) { tk::MsgBox(text); };

    const shell::StartResult started =
        shell::Main(shell::commandLineText(QCoreApplication::arguments()), actions, settings);
    if (!started.showStarted)
        return 0;
    return app.exec();
}
