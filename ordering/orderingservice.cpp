/*
 * Puts the order form and the support message behind the shell's menus. Installation registers a
 * record that answers the order port and sets the main window's menu handler; both then end in the
 * two menu functions, which work through the App handed to them.
 */
#include "ordering/orderingservice.h"

#include "ordering/frmorder.h"
#include "ordering/sellercontact.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"

#include <QPointer>
#include <QUrl>

namespace {

class OrderService : public OrderPort {
public:
    void showOrderForm() override { menuOrderInfo_Click(*app); }
    App *app = nullptr;
};

} // namespace

void menuTechnical_Click(App &app)
{
    const SellerContact contact = SellerContact::read(app.settings());
    app.prompts().msgBox(contact.technicalSupportText(), Mb::OK | Mb::Information,
                         QStringLiteral("Technical Support Line"));
    // Only a web address goes to the browser; a browser that does not start is no error here.
    const QUrl page(contact.SupportPage.trimmed(), QUrl::StrictMode);
    const QString scheme = page.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (page.isValid() && !page.host().isEmpty() && web)
        app.launcher().openUrl(page.toString());
}

void menuOrderInfo_Click(App &app)
{
    if (frmOrder *open = app.existing<frmOrder>()) {
        open->restore();
        return;
    }
    // The form may be destroyed while it is modal; the guarded pointer then turns null, so unload
    // runs on a living form only.
    QPointer<frmOrder> form(&app.window<frmOrder>());
    form->showModal();
    if (form)
        form->unload();
}

void installOrderingSubsystem(App &app)
{
    app.record<OrderService>().app = &app;
    app.provide<OrderPort>([](App &a) -> OrderPort & { return a.record<OrderService>(); });
    App *a = &app;
    // The lambdas hold a copy of the pointer, so the App has to live as long as the menu can be
    // clicked.
    app.mainmenu().menuTechnical->onClick = [a] { guardedRun(*a, [a] { menuTechnical_Click(*a); }); };
}
