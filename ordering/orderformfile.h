#pragma once

#include "platform/filenames.h"

#include <QString>
#include <QStringList>

// What the order form keeps between openings, as order.inf holds it: one value a line.
struct OrderFormFields {
    QString name, address, city, state, zip, phone;
    QString quantity;
    QString operatingSystem; // "2" Windows, "1" DOS, "" neither
    QString edition;         // "1" to "3", "" none
    QString diskType;        // "True" the first disk type, "False" the second
    QString playLevel;
    QString comments;        // lines joined by CR LF

    bool operator==(const OrderFormFields &) const = default;
};

// What a read found.
struct OrderFormRead {
    OrderFormFields fields;
    // False when the file was missing, unreadable or ended before line 14: the fields not read
    // are empty, and the edition, disk type, operating system and comments are the defaults.
    bool complete = false;
};

// The file "order.inf" in the launch folder.
class OrderFormFile {
public:
    static QString fileName() { return QStringLiteral("order.inf"); }

    // The comments a new form starts with: what a mail-in order by card needs.
    static QString commentsTemplate();

    // Reads the file; never fails (a file it cannot use gives the defaults).
    static OrderFormRead read(const QString &path);
    // The file's lines for these fields, the comments made safe to keep (storedComments).
    static QStringList lines(const OrderFormFields &fields);
    // Replaces the file whole through a temporary file; on a failure the old file stays and
    // the status carries the error number. The file is Windows-1252 while every line fits the
    // code page, else UTF-8 behind its byte-order mark, so that a name such as "Łódź" comes
    // back as typed.
    static FileStatus write(const QString &path, const OrderFormFields &fields);

    // The comments as they may be kept on disk: the template's card number and expiry lines as
    // the template has them, whatever was typed on them, and every other run of 13 to 19
    // digits (blanks or dashes between them allowed) taken out.
    static QString storedComments(const QString &comments);

    // Line 10 read back: "True", or a number other than 0, selects the first disk type.
    static bool firstDiskType(const QString &line);
};
