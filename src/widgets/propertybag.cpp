/*
 * Keeps key and text pairs in a vector and finds them by a linear scan that ignores case. Both the
 * constructor and outside callers add entries through write, which leaves at most one entry per
 * key, so the readers can stop at the first match. The typed readers take their text from read and
 * give the caller's fallback when it can't be understood.
 */
#include "widgets/propertybag.h"

namespace kickdeck {

// A key listed twice, even in another case, keeps its first place and spelling but takes the last
// value.
PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QString>> entries) {
    for (const auto& [key, value] : entries)
        write(key, value);
}

void PropertyBag::write(const QString& key, const QString& value) {
    for (auto& entry : entries_) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const {
    for (const auto& entry : entries_)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString PropertyBag::read(const QString& key, const QString& fallback) const {
    for (const auto& entry : entries_)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return entry.second;
    return fallback;
}

int PropertyBag::readInt(const QString& key, int fallback) const {
    if (!contains(key))
        return fallback;
    // Text that is not a whole decimal number gives the fallback: " 12 " reads as 12, while "1.5"
    // or an empty value does not count.
    bool ok = false;
    const int value = read(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool PropertyBag::readBool(const QString& key, bool fallback) const {
    if (!contains(key))
        return fallback;
    const QString v = read(key).trimmed();
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        v.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0 || v == QLatin1String("-1") ||
        v == QLatin1String("1"))
        return true;
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        v.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0 || v == QLatin1String("0"))
        return false;
    // The key exists but its text is neither form, such as "2" or "yes".
    return fallback;
}

std::vector<QString> PropertyBag::keys() const {
    std::vector<QString> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(entry.first);
    return out;
}

} // namespace kickdeck
