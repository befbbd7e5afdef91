#pragma once

#include <QString>
#include <array>

class SettingsStore;

// The seller's contact details and the order form's edition names, kept in the settings
// (application "Brindlecap", section "Ordering"), each with a placeholder until it is set.
struct SellerContact {
    std::array<QString, 2> SellerAddress;
    QString SupportPhone;
    QString SupportEmail;
    QString TechnicalInfoPage;
    QString HomePage;
    QString SupportPage;
    // By the index of the edition's option on the order form.
    std::array<QString, 3> EditionCaptions;
    QString OtherProductsLine;

    static QString settingsSection() { return QStringLiteral("Ordering"); }
    // The stored values, the placeholders where none is stored. EditionCaptions is one value,
    // the three names separated by "|".
    static SellerContact read(const SettingsStore &settings);

    // The order form's Support Line message.
    QString supportLineText() const;
    // The Help menu's Technical Support Line message.
    QString technicalSupportText() const;
    // Where to send an order copied by hand.
    QString noPrinterInstructions() const;
};
