/*
 * Reads and writes the bar-separated lines of a playbook. KeyedLine walks a line's fields and the
 * key functions take a key apart, while the line builders pass each field through addField, which
 * supplies the closing bar that KeyedLine insists on. Free text loses its separators before it is
 * added, and places are divided by the scale, so that stored coordinates do not depend on the size
 * of the field as shown.
 */
#include "playbook/situationfile.h"

#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

std::optional<QStringView> KeyedLine::next()
{
    if (m_usedUp)
        return std::nullopt;
    const qsizetype bar = m_line.indexOf(u'|', m_pos);
    if (bar < 0) {
        // Latched, with m_pos left alone, so rest() still gives the unended tail: a|b yields a,
        // then nothing, with b as the rest.
        m_usedUp = true;
        return std::nullopt;
    }
    const QStringView field = m_line.mid(m_pos, bar - m_pos);
    m_pos = bar + 1;
    return field;
}

void KeyedLine::skip(int count)
{
    // The test is on the optional, so an empty field counts as one passed over.
    for (int i = 0; i < count && next(); ++i) {
    }
}

QStringView situationLineKey(QStringView line)
{
    const qsizetype bar = line.indexOf(u'|');
    return bar < 0 ? line : line.first(bar);
}

QString playStepKey(int stepIndex, int playNumber)
{
    return QString::number(stepIndex) + QLatin1String(":0:") + QString::number(playNumber);
}

QStringView keyPlayPart(QStringView key)
{
    // In -1:0:12 the mark is at 2, so the number starts at 5.
    const qsizetype at = key.lastIndexOf(QLatin1String(":0:"));
    return at < 0 ? QStringView() : key.mid(at + 3);
}

QString situationField(const QString &text)
{
    QString field = text;
    field.remove(QLatin1Char('|'));
    field.remove(QLatin1Char('\r'));
    field.remove(QLatin1Char('\n'));
    return field;
}

QString situationTitle(const QString &text)
{
    // Bars may stay, as the title line is not split into fields.
    QString title = text;
    title.remove(QLatin1Char('\r'));
    title.remove(QLatin1Char('\n'));
    return title;
}

namespace {

// Far beyond any field, but within what the lines and the images can carry.
constexpr double CoordinateLimit = 1e9;

int fieldUnits(float place, float scale)
{
    // A place made from field units (units times the scale, in single precision) gives those
    // units back, not one less for the product's last bit.
    const double units = scale != 0 ? std::floor(double(place) / double(scale) + 1e-3) : 0.0;
    // A NaN or infinite quotient has no whole number. The clamp below keeps the value within int,
    // since converting one out of range is undefined.
    if (!std::isfinite(units))
        return 0;
    return int(std::clamp(units, -CoordinateLimit, CoordinateLimit));
}

void addField(QString &line, QStringView field)
{
    line += field;
    line += QLatin1Char('|');
}

QString flag(bool value)
{
    return NumText::Str(value ? -1 : 0);
}

} // namespace

QPoint fieldPoint(const SymbolPlace &place, FieldScale scale)
{
    return QPoint(fieldUnits(place.left, scale.x), fieldUnits(place.top, scale.y));
}

PlayPoints fieldPoints(const SymbolPlaceTable &places, FieldScale scale)
{
    PlayPoints points;
    for (int s = 0; s < PlaySymbolCount; ++s)
        points[s] = fieldPoint(places[s], scale);
    return points;
}

QString playSettingsLine(int playNumber, const PlaySettings &settings)
{
    QString line;
    line.reserve(1024);
    addField(line, playSettingsKey(playNumber));
    addField(line, QString::number(settings.stepCount));
    addField(line, flag(settings.defenseOn));
    addField(line, flag(settings.endZone));
    addField(line, situationField(settings.name));
    addField(line, NumText::Str(settings.players));
    addField(line, NumText::Str(settings.cones));
    // One loop for each kind, since all codes come before the first caption; a merged loop would
    // interleave them.
    for (const SymbolLineSetting &s : settings.lines)
        addField(line, situationField(s.code));
    for (const SymbolLineSetting &s : settings.lines)
        addField(line, situationField(s.caption));
    for (const SymbolLineSetting &s : settings.lines)
        addField(line, situationField(s.color));
    for (const SymbolLineSetting &s : settings.lines)
        addField(line, situationField(s.width));
    addField(line, flag(settings.rotate90));
    return line;
}

QString playStepLine(int stepIndex, int playNumber, const QString &stepText, const QString &name,
                     const QString &note, const PlayPoints &points)
{
    QString line;
    line.reserve(512);
    addField(line, playStepKey(stepIndex, playNumber));
    addField(line, situationField(stepText));
    addField(line, QStringLiteral("0"));
    // The name must stay the third field after the key, where renumberedPlayLine replaces it.
    addField(line, situationField(name));
    addField(line, situationField(note));
    for (const QPoint &p : points) {
        addField(line, QString::number(p.x()));
        addField(line, QString::number(p.y()));
    }
    return line;
}

std::optional<int> fieldWhole(QStringView field)
{
    bool ok = true;
    const qint16 value = NumText::CInt(NumText::Val(field.toString()), &ok);
    // ok turns false when the number does not fit 16 bits, as with 40000.
    if (!ok)
        return std::nullopt;
    return value;
}
