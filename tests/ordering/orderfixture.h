#pragma once

#include "ordering/frmorder.h"
#include "ordering/orderingservice.h"
#include "platform/recordersurface.h"
#include "shell/printer.h"
#include "testapp.h"
#include "testfiles.h"

#include <QTest>
#include <memory>

// A fresh App with the ordering subsystem, the test recorder as its printer and the order form
// loaded from the launch folder (an order.inf may be put there first).
struct OrderFixture {
    TestApp t;
    RecorderSurface *printer = nullptr;

    OrderFixture()
    {
        auto recorder = std::make_unique<RecorderSurface>();
        printer = recorder.get();
        t.app().record<SystemPrinter>().surface = std::move(recorder);
        installOrderingSubsystem(t.app());
    }
    QString orderFile() const { return t.launchFolder() + QStringLiteral("order.inf"); }
    frmOrder &form() { return t.app().window<frmOrder>(); }

    // A customer who fills in everything the sheet needs.
    frmOrder &filled()
    {
        frmOrder &w = form();
        w.txtName.setText(QStringLiteral("Ann Lee"));
        w.txtAddress.setText(QStringLiteral("1 Main St"));
        w.txtCity.setText(QStringLiteral("Camden"));
        w.txtState.setText(QStringLiteral("NY"));
        w.txtZip.setText(QStringLiteral("08101"));
        w.txtPhone.setText(QStringLiteral("555-0111"));
        w.Text1.setText(QString());
        return w;
    }
    // The quantity box emptied and the text typed into it, key by key.
    static void typeQuantity(frmOrder &w, const QString &text)
    {
        w.txtQuantity.setText(QString());
        w.txtQuantity.userType(text);
    }
    // The six amount labels, as the form shows them.
    static QStringList amounts(const frmOrder &w)
    {
        return {w.lblPercent.Caption(), w.lblSubTotal.Caption(), w.lblDiscount.Caption(),
                w.lblShipping.Caption(), w.lblTax.Caption(),     w.lblTotal.Caption()};
    }
    // The file's lines, CR LF taken off.
    QStringList fileLines() const
    {
        QStringList lines = QString::fromLatin1(readBytes(orderFile())).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};
