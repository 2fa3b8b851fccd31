// A file system of one file that stops answering on demand, as a network
// mount does whose server has gone:
//   velmora_stalling_fs MOUNTPOINT SOURCE MARKER
// serves the bytes of the file SOURCE, under SOURCE's own name, at the root
// of MOUNTPOINT. While the file MARKER exists, every look at the served file
// (its attributes, opening it, reading it) waits until MARKER is gone; the
// root folder answers all along. A look that waits gives up when the kernel
// interrupts it, as a network mount lets a process that is killed go. The
// kernel keeps nothing in its caches, so each look comes here.
//
// It runs until SIGTERM, SIGINT or SIGHUP, and until the process that started
// it ends, and unmounts on its way out; a request still waiting then fails.
#define FUSE_USE_VERSION 31

#include <fuse.h>
#include <fuse_lowlevel.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string source;
std::string served;  // "/" and the source's name
std::string marker;

bool ending()
{
    fuse_context* context = fuse_get_context();
    return context && context->fuse && fuse_session_exited(fuse_get_session(context->fuse));
}

// False when the look was interrupted while it waited.
bool waitWhileStalled()
{
    struct stat info {};
    const timespec pause{0, 10 * 1000 * 1000};
    while (::stat(marker.c_str(), &info) == 0 && !ending()) {
        if (fuse_interrupted())
            return false;
        ::nanosleep(&pause, nullptr);
    }
    return true;
}

void* init(fuse_conn_info*, fuse_config* config)
{
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->direct_io = 1;
    config->kernel_cache = 0;
    // The kernel's interrupt of a request reaches the thread that serves it.
    config->intr = 1;
    config->intr_signal = SIGUSR1;
    return nullptr;
}

int getattr(const char* path, struct stat* info, fuse_file_info*)
{
    std::memset(info, 0, sizeof *info);
    if (std::strcmp(path, "/") == 0) {
        info->st_mode = S_IFDIR | 0755;
        info->st_nlink = 2;
        return 0;
    }
    if (served != path)
        return -ENOENT;
    if (!waitWhileStalled())
        return -EINTR;
    struct stat real {};
    if (::stat(source.c_str(), &real) != 0)
        return -errno;
    info->st_mode = S_IFREG | 0444;
    info->st_nlink = 1;
    info->st_size = real.st_size;
    info->st_mtim = real.st_mtim;
    info->st_ctim = real.st_ctim;
    info->st_atim = real.st_atim;
    return 0;
}

int readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, served.c_str() + 1, nullptr, 0, fuse_fill_dir_flags{});
    return 0;
}

int open(const char* path, fuse_file_info* file)
{
    if (served != path)
        return -ENOENT;
    if ((file->flags & O_ACCMODE) != O_RDONLY)
        return -EACCES;
    if (!waitWhileStalled())
        return -EINTR;
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    file->fh = static_cast<uint64_t>(fd);
    file->direct_io = 1;
    return 0;
}

int read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    if (!waitWhileStalled())
        return -EINTR;
    const ssize_t n = ::pread(static_cast<int>(file->fh), buffer, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int release(const char*, fuse_file_info* file)
{
    ::close(static_cast<int>(file->fh));
    return 0;
}

// The interrupt only ends the wait of the thread that it reaches.
void interrupted(int) {}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s MOUNTPOINT SOURCE MARKER\n", argv[0]);
        return 2;
    }
    // Ends with the test that started it, so that no mount outlives the run.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() == 1)
        return 1;
    struct sigaction interrupt {};
    interrupt.sa_handler = interrupted;
    ::sigemptyset(&interrupt.sa_mask);
    ::sigaction(SIGUSR1, &interrupt, nullptr);
    source = argv[2];
    const char* name = std::strrchr(argv[2], '/');
    served = std::string("/") + (name ? name + 1 : argv[2]);
    marker = argv[3];

    fuse_operations operations{};
    operations.init = init;
    operations.getattr = getattr;
    operations.readdir = readdir;
    operations.open = open;
    operations.read = read;
    operations.release = release;
    char foreground[] = "-f";
    char options[] = "-o";
    char fsname[] = "fsname=velmora-stalling";
    char* args[] = {argv[0], foreground, options, fsname, argv[1], nullptr};
    return fuse_main(5, args, &operations, nullptr);
}
