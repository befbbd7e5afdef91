#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Marks a team as open in this run of the program. Two runs holding one team each keep their
// own copy of it in memory, and every save of one writes its copy over what the other saved, so
// a second run is told and does not open a team the first one holds.
//
// The locks live in the user's runtime folder, not beside the team: a team in a read-only
// folder opens as well, and nothing is added to the team's folder, its backups or archives.
// A lock whose run has ended (a crash, a kill) is taken over; a lock that cannot be made at all
// (no runtime folder) holds nothing and stops nothing.
class TeamLock {
public:
    enum Result { Taken, HeldElsewhere, NotAvailable };

    TeamLock() = default;
    ~TeamLock();
    TeamLock(const TeamLock &) = delete;
    TeamLock &operator=(const TeamLock &) = delete;

    // Takes the lock of the team named `stem` in `folder` (any letter case of the stem, and the
    // folder by any path leading to it), giving up one held before.
    Result take(const QString &folder, const QString &stem);
    void release();
    bool holds() const { return m_lock != nullptr; }

    // Whether another run of the program holds the team open now.
    static bool heldElsewhere(const QString &folder, const QString &stem);

private:
    static QString lockPath(const QString &folder, const QString &stem);
    std::unique_ptr<QLockFile> m_lock;
};
