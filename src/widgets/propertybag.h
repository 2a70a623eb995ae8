#pragma once

#include <utility>
#include <vector>

#include <QString>

namespace kickdeck {

// An ordered store of a control's persisted properties as key and text, the
// way a form file keeps them. Keys keep the order they were written in and
// are matched without regard to case when read, so a layout may say
// "caption" or "HAlign" as it likes.
class PropertyBag {
  public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QString>> entries);

    // Replaces the value of an existing key (in its old place) or appends it.
    void write(const QString& key, const QString& value);
    bool contains(const QString& key) const;
    // The value stored under `key`, or `fallback` when there is none.
    QString read(const QString& key, const QString& fallback = QString()) const;
    int readInt(const QString& key, int fallback) const;
    // "True"/"False", "-1"/"0"/"1" and "#TRUE#"/"#FALSE#" are understood.
    bool readBool(const QString& key, bool fallback) const;

    const std::vector<std::pair<QString, QString>>& entries() const { return entries_; }
    std::vector<QString> keys() const;
    bool isEmpty() const { return entries_.empty(); }

  private:
    std::vector<std::pair<QString, QString>> entries_;
};

} // namespace kickdeck
