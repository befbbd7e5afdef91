#include "platform/fontnames.h"

#include <QFont>

namespace {

struct StandIn {
    const char *layoutName;
    QStringList families;
};

const QList<StandIn> &table()
{
    // Liberation and the Chrome OS faces have the advance widths of the Windows core fonts, the
    // URW faces those of the PostScript core fonts (the same within a few units). The bitmap
    // faces have no metric-compatible outline cousins; the outline face of their style comes
    // nearest in width.
    static const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans")};
    static const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                   QStringLiteral("Nimbus Roman")};
    static const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                  QStringLiteral("Nimbus Mono PS")};
    static const QList<StandIn> t{
        {"MS Sans Serif", sans}, {"Small Fonts", sans},     {"Arial", sans},
        {"MS Serif", serif},     {"Times New Roman", serif}, {"Courier New", mono},
    };
    return t;
}

} // namespace

QStringList FontNames::standIns(const QString &name)
{
    for (const StandIn &s : table()) {
        if (name.compare(QLatin1String(s.layoutName), Qt::CaseInsensitive) == 0)
            return s.families;
    }
    return {};
}

void FontNames::install()
{
    // Qt tries a family's substitutes, in order, only when the family itself is not installed,
    // and before fontconfig's own fallback.
    for (const StandIn &s : table())
        QFont::insertSubstitutions(QLatin1String(s.layoutName), s.families);
}
