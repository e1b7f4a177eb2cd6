/*
 * Puts a wrapper in front of SQLite's default file system that passes calls on but fails chosen
 * ones. Its constructor registers it as the default, so databases opened without naming a file
 * system go through it; its destructor puts the real one back. Every open file is a small wrapper
 * with the real file right behind it in the same memory, and each file call finds the real one
 * there. Those files point back into this object, so connections must be closed before it goes.
 */
#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

namespace engine::testing {

// Wraps SQLite's default file system while it lives, so a store meets the I/O errors of a full disk or a
// read-only folder on a machine where no such file system can be mounted.
class FaultyVfs {
  public:
    // DiskFull lets files open but refuses writes and the growth of shared memory. ReadOnlyFolder
    // refuses to create or delete files, while existing ones open and work as usual.
    enum class Fault { None, DiskFull, ReadOnlyFolder };

    explicit FaultyVfs(Fault fault) {
        real_ = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the real file system's other entries, such as its clock and
        // path functions, in use.
        vfs_ = *real_;
        vfs_.zName = "faulty";
        // SQLite allocates this many bytes for each file it opens, so the size must cover the
        // wrapper and the real file behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &FaultyVfs::open;
        vfs_.xDelete = &FaultyVfs::remove;
        vfs_.pAppData = this;
        fault_ = fault;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() {
        // The real file system becomes the default again before the wrapper is taken out of
        // SQLite's list.
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    // SQLite keeps the address of vfs_, and pAppData points to this object, so a copy would not be
    // the registered one.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

  private:
    struct File {
        // Must stay the first member: SQLite hands out pointers to it, which are cast back to
        // File.
        sqlite3_file base;
        FaultyVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static FaultyVfs& of(sqlite3_vfs* vfs) { return *static_cast<FaultyVfs*>(vfs->pAppData); }
    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* real(sqlite3_file* file) { return of(file).real(); }
    static bool full(sqlite3_file* file) { return of(file).owner->fault_ == Fault::DiskFull; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
        FaultyVfs& self = of(vfs);
        struct stat st;
        // SQLite passes a null name for a temporary file. That counts as not existing, so a
        // read-only folder refuses it when it is to be created.
        bool exists = name && stat(name, &st) == 0;
        if (self.fault_ == Fault::ReadOnlyFolder && (flags & SQLITE_OPEN_CREATE) && !exists) {
            // Null methods tell SQLite that the file was not opened, so it will not call xClose on
            // it.
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
        File& f = of(file);
        f.owner = &self;
        int rc = self.real_->xOpen(self.real_, name, f.real(), flags, out_flags);
        if (rc != SQLITE_OK || !f.real()->pMethods) {
            file->pMethods = nullptr;
            return rc;
        }
        // The copy keeps the real table's version, so SQLite offers and uses no more than the real
        // file supports. The lambdas capture nothing, as they must become plain function pointers,
        // and reach their state through the file.
        self.methods_ = *f.real()->pMethods;
        self.methods_.xClose = [](sqlite3_file* p) {
            int rc = real(p)->pMethods->xClose(real(p));
            p->pMethods = nullptr;
            return rc;
        };
        self.methods_.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 o) {
            return real(p)->pMethods->xRead(real(p), b, n, o);
        };
        self.methods_.xWrite = [](sqlite3_file* p, const void* b, int n, sqlite3_int64 o) {
            return full(p) ? SQLITE_FULL : real(p)->pMethods->xWrite(real(p), b, n, o);
        };
        self.methods_.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
            return real(p)->pMethods->xTruncate(real(p), size);
        };
        self.methods_.xSync = [](sqlite3_file* p, int flags) {
            return real(p)->pMethods->xSync(real(p), flags);
        };
        self.methods_.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
            return real(p)->pMethods->xFileSize(real(p), size);
        };
        self.methods_.xLock = [](sqlite3_file* p, int l) { return real(p)->pMethods->xLock(real(p), l); };
        self.methods_.xUnlock = [](sqlite3_file* p, int l) { return real(p)->pMethods->xUnlock(real(p), l); };
        self.methods_.xCheckReservedLock = [](sqlite3_file* p, int* out) {
            return real(p)->pMethods->xCheckReservedLock(real(p), out);
        };
        self.methods_.xFileControl = [](sqlite3_file* p, int op, void* arg) {
            return real(p)->pMethods->xFileControl(real(p), op, arg);
        };
        self.methods_.xSectorSize = [](sqlite3_file* p) { return real(p)->pMethods->xSectorSize(real(p)); };
        self.methods_.xDeviceCharacteristics = [](sqlite3_file* p) {
            return real(p)->pMethods->xDeviceCharacteristics(real(p));
        };
        if (self.methods_.iVersion >= 2) {
            // A full disk cannot grow the shared-memory file either.
            self.methods_.xShmMap = [](sqlite3_file* p, int page, int size, int extend, void volatile** out) {
                // Only a mapping that may extend the file fails; one of a part that already exists
                // goes through.
                if (full(p) && extend) return SQLITE_IOERR_SHMSIZE;
                return real(p)->pMethods->xShmMap(real(p), page, size, extend, out);
            };
            self.methods_.xShmLock = [](sqlite3_file* p, int offset, int n, int flags) {
                return real(p)->pMethods->xShmLock(real(p), offset, n, flags);
            };
            self.methods_.xShmBarrier = [](sqlite3_file* p) { real(p)->pMethods->xShmBarrier(real(p)); };
            self.methods_.xShmUnmap = [](sqlite3_file* p, int del) {
                return real(p)->pMethods->xShmUnmap(real(p), del);
            };
        }
        if (self.methods_.iVersion >= 3) {
            // Memory-mapped reads would bypass the wrapper's view of the file; none are offered.
            self.methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                // A null page with SQLITE_OK means that no mapping is available, and SQLite then
                // reads through xRead.
                return SQLITE_OK;
            };
            self.methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        }
        file->pMethods = &self.methods_;
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs* vfs, const char* name, int sync_dir) {
        FaultyVfs& self = of(vfs);
        if (self.fault_ == Fault::ReadOnlyFolder) return SQLITE_IOERR_DELETE;
        return self.real_->xDelete(self.real_, name, sync_dir);
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    Fault fault_ = Fault::None;
};

}  // namespace engine::testing
