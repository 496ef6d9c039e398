/*
 * Follows a folder tree with inotify, whose watches cover a single folder and not what lies below,
 * so the folders of the tree are watched one by one and m_wdPaths maps each watch to its path
 * relative to the root. A reader thread drains kernel events into m_raw under m_mutex. The polling
 * thread calls requestRead(), isSignalled() and fetch() in turn, and fetch() translates the raw
 * events into DirChange records and keeps the path map up to date. When events are lost, fetch()
 * rebuilds the watches and answers Overflow, and the caller has to list the tree itself.
 */
#include "platform/dirwatch.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// IN_CLOSE_WRITE reports a written file once its writer closes it, not at every write. IN_ONLYDIR
// makes adding a watch fail on anything but a folder, and IN_DONT_FOLLOW keeps symbolic links from
// leading out of the tree.
constexpr uint32_t kFolderMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
    | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

// Events read from the kernel but not yet turned into records are kept in
// memory up to this size; beyond it they count as an overflow.
constexpr std::size_t kMaxPendingBytes = 32u << 20;
// A rename is two kernel events; when a read ends between them the reader
// waits this long for the second half before handing the events over.
constexpr int kRenamePairWaitMs = 50;

// Decodes a file name, which on Linux is just bytes. A byte that starts no complete sequence
// becomes U+FFFD and decoding goes on at the next byte, so a malformed name never stops it.
std::u16string fromUtf8(const std::string &text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        // The leading bits of the first byte give the length. E5 8D B7 has three bytes: 5, then 5
        // << 6 | 0x0D = 0x14D, then 0x14D << 6 | 0x37 = U+5377.
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            len = 4;
            cp = c & 0x07;
        } else {
            len = 0;
        }
        bool valid = len > 0 && i + len <= text.size();
        for (std::size_t k = 1; valid && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 0x2)
                valid = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out.push_back(u'\xFFFD');
            ++i;
            continue;
        }
        // Above U+FFFF a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
        i += len;
    }
    return out;
}

std::string toUtf8(const std::u16string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] < 0xE000) {
            // Reverses the split: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

struct RawEvent {
    int wd = -1;
    uint32_t mask = 0;
    uint32_t cookie = 0;
    std::string name;
};

// Splits raw bytes into events, stopping at one that is not there in full.
std::vector<RawEvent> parseEvents(const std::vector<uint8_t> &bytes)
{
    std::vector<RawEvent> events;
    std::size_t offset = 0;
    while (offset + sizeof(inotify_event) <= bytes.size()) {
        inotify_event header;
        // Copied out because the byte buffer gives no guarantee of alignment for the structure.
        std::memcpy(&header, bytes.data() + offset, sizeof header);
        const std::size_t total = sizeof header + header.len;
        if (offset + total > bytes.size())
            break;
        RawEvent event;
        event.wd = header.wd;
        event.mask = header.mask;
        event.cookie = header.cookie;
        const char *name = reinterpret_cast<const char *>(bytes.data() + offset + sizeof header);
        // header.len counts the zero bytes that pad the name, so the name ends at the first zero.
        // An event on the watched folder itself has length 0 and gets an empty name.
        event.name.assign(name, strnlen(name, header.len));
        events.push_back(std::move(event));
        offset += total;
    }
    return events;
}

// True when the bytes end with a rename's first half whose second half has
// not been read yet.
bool endsInsideRename(const std::vector<uint8_t> &bytes)
{
    std::unordered_set<uint32_t> open;
    // The halves of a rename share a cookie, so a cookie left over at the end belongs to a first
    // half without its partner, wherever in the batch it stands.
    for (const RawEvent &event : parseEvents(bytes)) {
        if (event.mask & IN_MOVED_FROM)
            open.insert(event.cookie);
        else if (event.mask & IN_MOVED_TO)
            open.erase(event.cookie);
    }
    return !open.empty();
}

// The path is the folder or lies below it. The check for '/' keeps "ab" from counting as under
// "a".
bool isUnder(const std::string &path, const std::string &folder)
{
    return path == folder
        || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
            && path[folder.size()] == '/');
}

// Owns the inotify descriptor, both ends of the stop pipe and the reader thread, and releases them
// in close().
class LinuxDirectoryWatch final : public DirectoryWatch
{
public:
    LinuxDirectoryWatch(std::string root, int fd, int stopRead, int stopWrite)
        : m_root(std::move(root)), m_fd(fd), m_stopRead(stopRead), m_stopWrite(stopWrite)
    {
    }
    ~LinuxDirectoryWatch() override { close(); }
    LinuxDirectoryWatch(const LinuxDirectoryWatch &) = delete;
    LinuxDirectoryWatch &operator=(const LinuxDirectoryWatch &) = delete;

    // Watches every folder of the tree; false when the root cannot be watched
    // or the system's watch limit is reached.
    bool start()
    {
        bool limitReached = false;
        // A partly watched tree would miss changes without notice, so reaching the limit fails the
        // start as a whole.
        if (!watchTree(std::string(), nullptr, limitReached) || limitReached)
            return false;
        // The thread starts last, when the tree is fully watched. If start() fails earlier there
        // is no thread, and close() only has descriptors to release.
        m_reader = std::thread([this] { readLoop(); });
        return true;
    }

    // Starts nothing in the kernel: the reader thread collects all the time. The flag only allows
    // isSignalled() to answer, so events that arrive between two reads are kept for the next one.
    bool requestRead() override
    {
        if (m_fd < 0 || m_rootGone)
            return false;
        m_pending = true;
        return true;
    }

    bool isSignalled() override
    {
        if (!m_pending)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_raw.empty() || m_overflow || m_readFailed;
    }

    // Takes everything collected so far and turns it into records.
    Fetch fetch(std::vector<DirChange> &changes) override
    {
        changes.clear();
        m_pending = false;
        std::vector<uint8_t> raw;
        bool overflow = false;
        bool readFailed = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Swapping keeps the lock short; translating happens outside it, so the reader can go
            // on collecting.
            raw.swap(m_raw);
            overflow = m_overflow;
            readFailed = m_readFailed;
            m_overflow = false;
        }
        // The reader has ended and will deliver nothing more. Setting m_rootGone makes the next
        // requestRead() return false.
        if (readFailed)
            m_rootGone = true;
        if (!overflow)
            overflow = !translate(parseEvents(raw), changes);
        if (overflow) {
            // Records made before the loss was noticed are dropped, as the caller lists the whole
            // tree after an overflow anyway.
            changes.clear();
            resync();
            return Fetch::Overflow;
        }
        return Fetch::Records;
    }

    // May be called repeatedly; the destructor calls it as well.
    void close() override
    {
        if (m_fd < 0)
            return;
        // The byte in the stop pipe wakes the reader from its endless poll. It must be joined
        // before the descriptors are closed, or it could poll a number that has been closed or
        // given to another file.
        if (m_reader.joinable()) {
            const char wake = 1;
            while (write(m_stopWrite, &wake, 1) < 0 && errno == EINTR) {
            }
            m_reader.join();
        }
        ::close(m_fd);
        ::close(m_stopRead);
        ::close(m_stopWrite);
        m_fd = -1;
        m_pending = false;
    }

    bool isOpen() const override { return m_fd >= 0; }

private:
    // Full path for system calls. A root of "/" gets no second slash: "a/b" becomes "/a/b".
    std::string absolute(const std::string &relative) const
    {
        if (relative.empty())
            return m_root;
        return m_root == "/" ? m_root + relative : m_root + "/" + relative;
    }

    // Relative paths carry no leading slash: a name directly in the root stays as it is.
    static std::string join(const std::string &folder, const std::string &name)
    {
        return folder.empty() ? name : folder + "/" + name;
    }

    // Adds a watch to the folder and every folder below it. With `found`
    // set, what is already inside is reported as added: it appeared before
    // the watch could see it. False when the folder itself cannot be watched.
    bool watchTree(const std::string &relative, std::vector<DirChange> *found, bool &limitReached)
    {
        // The watch comes before the listing, so an entry created in between is caught by at least
        // one of them. In the other order it could be missed.
        const int wd = inotify_add_watch(m_fd, absolute(relative).c_str(), kFolderMask);
        if (wd < 0) {
            // Running out of watches is told apart from a folder that has vanished or may not be
            // read, which is no reason to give up the tree.
            if (errno == ENOSPC || errno == ENOMEM)
                limitReached = true;
            return false;
        }
        m_wdPaths[wd] = relative;
        if (relative.empty())
            m_rootWd = wd;
        DIR *dir = opendir(absolute(relative).c_str());
        // The folder is watched even though it cannot be listed, so this is not a failure.
        if (!dir)
            return true;
        std::vector<std::string> folders;
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string child = join(relative, name);
            bool isFolder = entry->d_type == DT_DIR;
            // Some file systems do not report the type. lstat() does not follow links, so a link
            // to a folder is not taken for one.
            if (entry->d_type == DT_UNKNOWN) {
                struct stat info;
                isFolder = lstat(absolute(child).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
            }
            if (found)
                report(*found, DirAction::Added, child);
            if (isFolder)
                folders.push_back(child);
        }
        // Closed before descending, so a deep tree does not hold one open directory per level.
        closedir(dir);
        // The result is ignored: a subfolder may have gone since the listing, and a shortage of
        // watches is passed up through limitReached.
        for (const std::string &folder : folders)
            watchTree(folder, found, limitReached);
        return true;
    }

    // An inotify watch stays with the folder wherever it moves. Without this, changes in a folder
    // moved out of the tree would still be reported under its old path.
    void unwatchTree(const std::string &relative)
    {
        for (auto it = m_wdPaths.begin(); it != m_wdPaths.end();) {
            if (isUnder(it->second, relative) && it->first != m_rootWd) {
                inotify_rm_watch(m_fd, it->first);
                it = m_wdPaths.erase(it);
            } else {
                ++it;
            }
        }
    }

    bool isWatched(const std::string &relative) const
    {
        for (const auto &entry : m_wdPaths) {
            if (entry.second == relative)
                return true;
        }
        return false;
    }

    // The watches moved along with the folder, so only their paths are rewritten. From "a" to "b",
    // "a/x" becomes "b" + "/x", while "ab" is left alone.
    void renameTree(const std::string &from, const std::string &to)
    {
        for (auto &entry : m_wdPaths) {
            if (isUnder(entry.second, from))
                entry.second = to + entry.second.substr(from.size());
        }
    }

    // Rebuilds the watches after lost events: folders created meanwhile get
    // their watch, folders that went away lose theirs.
    void resync()
    {
        std::unordered_map<int, std::string> previous;
        // Watching a folder again returns the number it already has, so folders still present
        // reappear in the new map under the same key. Numbers found only in the old map belong to
        // folders no longer in the tree.
        previous.swap(m_wdPaths);
        bool limitReached = false;
        // No records are collected here, because the caller lists the tree itself after an
        // overflow.
        if (!watchTree(std::string(), nullptr, limitReached))
            m_rootGone = true;
        for (const auto &entry : previous) {
            if (!m_wdPaths.count(entry.first))
                inotify_rm_watch(m_fd, entry.first);
        }
    }

    // Records of one batch; an added or modified record is dropped when the
    // same name already has one in the batch, since the reader of the records
    // looks at the file as it is when it applies them.
    void report(std::vector<DirChange> &out, uint32_t action, const std::string &relative)
    {
        if (action == DirAction::Added || action == DirAction::Modified) {
            // Creating and then writing "a" gives a single Added record.
            if (!m_seen.insert(relative).second)
                return;
        } else {
            // A removal or rename changes what a name stands for, so later records must get
            // through: create, delete, create yields Added, Removed, Added.
            m_seen.clear();
        }
        out.push_back({action, fromUtf8(relative)});
    }

    // False when the events report an overflow or a new folder could not be
    // watched for lack of watches.
    bool translate(std::vector<RawEvent> events, std::vector<DirChange> &out)
    {
        m_seen.clear();
        bool limitReached = false;
        // Ends when the root is gone; records made up to then are still delivered.
        for (std::size_t i = 0; i < events.size() && !m_rootGone; ++i) {
            const RawEvent &event = events[i];
            // Tested before the lookup, since an overflow event belongs to no watch.
            if (event.mask & IN_Q_OVERFLOW)
                return false;
            // The kernel has dropped this watch, for example because its folder was deleted, and
            // sends nothing more for it.
            if (event.mask & IN_IGNORED) {
                m_wdPaths.erase(event.wd);
                if (event.wd == m_rootWd)
                    m_rootGone = true;
                continue;
            }
            const auto folder = m_wdPaths.find(event.wd);
            // Events may still be queued for a watch that was already removed from the map.
            if (folder == m_wdPaths.end())
                continue;
            // Once the root is deleted, moved or unmounted, its relative paths lead nowhere. Other
            // folders need no such case, as the watch on their parent reports them by name.
            if (event.wd == m_rootWd && (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))) {
                m_rootGone = true;
                continue;
            }
            // An event without a name concerns the watched folder itself, which its parent's watch
            // reports.
            if (event.name.empty())
                continue;
            // A copy, so it stays valid when watchTree() or unwatchTree() below changes the map.
            const std::string path = join(folder->second, event.name);
            const bool isFolder = event.mask & IN_ISDIR;
            if (event.mask & IN_CREATE) {
                report(out, DirAction::Added, path);
                // Files may have been put into the new folder before its watch existed;
                // watchTree() reports them as added.
                if (isFolder)
                    watchTree(path, &out, limitReached);
            } else if (event.mask & IN_DELETE) {
                report(out, DirAction::Removed, path);
            } else if (event.mask & (IN_CLOSE_WRITE | IN_ATTRIB)) {
                report(out, DirAction::Modified, path);
            } else if (event.mask & IN_MOVED_FROM) {
                // Looks ahead for the second half with the same cookie, since other events can
                // stand between the two.
                std::size_t partner = i + 1;
                while (partner < events.size()
                       && !((events[partner].mask & IN_MOVED_TO)
                            && events[partner].cookie == event.cookie))
                    ++partner;
                const auto target = partner < events.size() ? m_wdPaths.find(events[partner].wd)
                                                            : m_wdPaths.end();
                // True when there is no partner in this batch, or when it lies in a folder that is
                // not watched.
                if (target == m_wdPaths.end()) {
                    // Moved out of the tree.
                    report(out, DirAction::Removed, path);
                    if (isFolder)
                        unwatchTree(path);
                    continue;
                }
                const std::string newPath = join(target->second, events[partner].name);
                // With an empty mask the loop passes over this event later; otherwise the new name
                // would be reported again as an arrival.
                events[partner].mask = 0;
                report(out, DirAction::RenamedOldName, path);
                report(out, DirAction::RenamedNewName, newPath);
                if (isFolder) {
                    // The old path can be unwatched: a folder created as "a" and renamed to "b"
                    // before this batch was handled could not be watched as "a". It is then
                    // watched now and its contents are reported.
                    if (isWatched(path))
                        renameTree(path, newPath);
                    else
                        watchTree(newPath, &out, limitReached);
                }
            } else if (event.mask & IN_MOVED_TO) {
                // Moved in from outside the tree.
                report(out, DirAction::Added, path);
                if (isFolder)
                    watchTree(path, &out, limitReached);
            }
        }
        return !limitReached;
    }

    // Body of the reader thread. It returns quietly on a stop request and sets m_readFailed when
    // polling or reading fails.
    void readLoop()
    {
        std::vector<uint8_t> chunk(kDirWatchBufferSize);
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_stopRead, POLLIN, 0}};
        for (;;) {
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            // Checked before the events, so a constant stream of changes cannot hold up close().
            if (fds[1].revents)
                return;
            std::vector<uint8_t> batch;
            if (!drain(batch, chunk))
                break;
            // Split across two batches, a rename would be translated as a removal and an arrival.
            // One short wait gives the second half a chance; for a real move out of the tree it
            // just runs out.
            if (endsInsideRename(batch)) {
                pollfd one = {m_fd, POLLIN, 0};
                if (poll(&one, 1, kRenamePairWaitMs) > 0 && !drain(batch, chunk))
                    break;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            // If nobody fetches for long, memory stays bounded: the bytes are dropped and the next
            // fetch() reports an overflow.
            if (m_raw.size() + batch.size() > kMaxPendingBytes) {
                m_raw.clear();
                m_overflow = true;
            } else {
                m_raw.insert(m_raw.end(), batch.begin(), batch.end());
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_readFailed = true;
    }

    // Reads every event the kernel holds; false on a read error.
    bool drain(std::vector<uint8_t> &batch, std::vector<uint8_t> &chunk)
    {
        for (;;) {
            // The descriptor is non-blocking, so the loop ends with EAGAIN once the queue is
            // empty. That is the normal end, and any other error, or zero bytes, counts as a
            // failure.
            const ssize_t n = read(m_fd, chunk.data(), chunk.size());
            if (n > 0) {
                batch.insert(batch.end(), chunk.begin(), chunk.begin() + n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    const std::string m_root;
    int m_fd;
    int m_stopRead;
    int m_stopWrite;
    std::thread m_reader;

    // Shared with the reader thread.
    std::mutex m_mutex;
    // Holds whole events only, as the kernel never splits one between reads; batches can therefore
    // simply be appended.
    std::vector<uint8_t> m_raw;
    bool m_overflow = false;
    bool m_readFailed = false;

    // Touched only by the thread that polls the watch.
    std::unordered_map<int, std::string> m_wdPaths;
    // Names already reported as added or modified in the current batch; emptied when a new batch
    // begins.
    std::unordered_set<std::string> m_seen;
    int m_rootWd = -1;
    bool m_rootGone = false;
    bool m_pending = false;
};

} // namespace

std::unique_ptr<DirectoryWatch> openDirectoryWatch(const std::u16string &path)
{
    std::string root = toUtf8(path);
    // "/data/" becomes "/data", so that joining adds exactly one slash; a lone "/" is kept.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (root.empty())
        return nullptr;
    // A relative path is fixed to the current directory now, so a later change of directory does
    // not move the watch.
    if (root.front() != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd))
            return nullptr;
        root = std::string(cwd) + "/" + root;
    }
    // Non-blocking, because drain() reads until the queue is empty and would otherwise hang there.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return nullptr;
    int stop[2];
    if (pipe2(stop, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    // From here on the watch owns all three descriptors; if start() fails, its destructor closes
    // them.
    auto watch = std::make_unique<LinuxDirectoryWatch>(root, fd, stop[0], stop[1]);
    if (!watch->start())
        return nullptr;
    return watch;
}

} // namespace platform
