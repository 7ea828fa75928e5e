/*
 * Delivers named messages to listeners kept in one registry, which maps a name to its entries. A
 * phase tree is flattened on registration into leaves that carry their full path, so plain
 * listeners and leaves share the same lists and are told apart by path length. Posting, adding and
 * removing leaves start from snapshot(), which drops dead entries and returns a copy, so callbacks
 * may change the registry during a delivery.
 */
#include "kwlibrary/core/KWNotification.h"

#include <algorithm>

namespace kw {

struct NotificationCenter::Entry : detail::Subscription {
    bool isLeaf() const { return path.size() > 1; }
    bool liesOn(const PhasePath& posted) const {
        // The size test comes first, so that the comparison cannot run past the end of the posted
        // path. A leaf at social, userInfo lies on that path and on longer ones that begin with
        // it, but not on social alone.
        return path.size() <= posted.size() && std::equal(path.begin(), path.end(), posted.begin());
    }

    PhasePath path;
    Callback callback;
};

Listeners NotificationCenter::registerListeners(Object& observer, const Definition& definition) {
    Listeners added;
    addBranches(definition, {}, &observer, added);
    return added;
}

Listeners NotificationCenter::registerListeners(const Definition& definition) {
    Listeners added;
    addBranches(definition, {}, nullptr, added);
    return added;
}

void NotificationCenter::addBranches(const Definition& branches, const PhasePath& above,
                                     Object* observer, Listeners& added) {
    for (const Branch& branch : branches) {
        const auto isNamesake = [&](const Branch& other) { return other.name == branch.name; };
        // Repeated names are refused below the top level only. At the top they stand for separate
        // listeners or trees of one name.
        check(above.empty() || std::count_if(branches.begin(), branches.end(), isNamesake) == 1,
              "KWNotification :: Error :: Wrong listener configuration");

        PhasePath path = above;
        path.push_back(branch.name);
        if (branch.callback) added.add(add(path, observer, branch.callback));
        addBranches(branch.phases, path, observer, added);
    }
}

Listener NotificationCenter::add(const PhasePath& path, Object* observer, Callback callback) {
    const auto entry = std::make_shared<Entry>();
    entry->owner = observer;
    // Lets deregisterLeaf() tell a leaf that belongs to nobody, which it removes for whoever asks,
    // from one that has an owner.
    entry->hasOwner = observer != nullptr;
    entry->path = path;
    entry->callback = std::move(callback);

    Entries entries = snapshot(path.front());
    entries.push_back(entry);
    // Written back under the name, because snapshot() gives a copy and erases the name when
    // nothing on it is alive.
    registry_[path.front()] = std::move(entries);
    return Listener(entry);
}

void NotificationCenter::deregisterLeaf(const PhasePath& path, const Object* observer) {
    if (path.empty()) return;
    for (const auto& entry : snapshot(path.front())) {
        const bool isOwned = !entry->hasOwner || entry->owner.get() == observer;
        // Marks the shared entry instead of erasing it, so that the removal also shows in copies
        // that a running delivery holds.
        if (entry->isLeaf() && entry->path == path && isOwned) entry->isRemoved = true;
    }
}

void NotificationCenter::deregister(std::string_view name) {
    // Drops the list without marking its entries, so a copy taken earlier is still delivered.
    registry_.erase(std::string(name));
}

std::vector<Value> NotificationCenter::notify(std::string_view name,
                                              const std::vector<Value>& values) {
    Entries listeners = snapshot(name);
    std::erase_if(listeners, [](const auto& entry) { return entry->isLeaf(); });
    std::vector<Value> results;
    deliver(listeners, {*this, values}, results);
    return results;
}

std::vector<Value> NotificationCenter::notifyPath(const PhasePath& path,
                                                  const std::vector<Value>& values) {
    check(!path.empty(), "KWNotification :: Error :: A phase path begins with a name");
    std::vector<Value> results = notify(path.front(), values);

    // Taken after the plain listeners have run, so leaves that they add or remove are accounted
    // for in this same post.
    Entries leaves = snapshot(path.front());
    std::erase_if(leaves,
                  [&](const auto& entry) { return !entry->isLeaf() || !entry->liesOn(path); });
    deliver(leaves, {*this, values}, results);
    return results;
}

std::function<std::vector<Value>(const std::vector<Value>&)> NotificationCenter::signal(
    std::string name) {
    return [this, name = std::move(name)](const std::vector<Value>& values) {
        return notify(name, values);
    };
}

int NotificationCenter::listenerCount() const {
    int count = 0;
    for (const auto& [name, entries] : registry_) {
        for (const auto& entry : entries) {
            // Dead entries stay in the registry until the next snapshot of their name, so they
            // have to be skipped here.
            if (entry->isActive()) ++count;
        }
    }
    return count;
}

NotificationCenter::Entries NotificationCenter::snapshot(std::string_view name) {
    const auto found = registry_.find(name);
    if (found == registry_.end()) return {};

    std::erase_if(found->second, [](const auto& entry) { return !entry->isActive(); });
    if (!found->second.empty()) return found->second;
    // Erasing the emptied name keeps the registry from filling up with names that nobody listens
    // to.
    registry_.erase(found);
    return {};
}

void NotificationCenter::deliver(const Entries& entries, const Notification& note,
                                 std::vector<Value>& results) {
    for (const auto& entry : entries) {
        // Checked again right before the call, since an earlier callback in this loop may have
        // removed the entry or let its owner go.
        if (!entry->isActive()) continue;
        // Held until the callback has returned, so that the owner outlasts a callback that gives
        // up the last reference to it.
        const auto keep = entry->owner ? entry->owner->keepAlive() : nullptr;
        Value answer = entry->callback(note);
        if (!answer.isNothing()) results.push_back(std::move(answer));
    }
}

}  // namespace kw
