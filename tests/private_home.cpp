// Every test program runs in a home of its own: a new folder under the temporary folder holds its
// HOME and its XDG folders (settings, data, cache, runtime), made before main and removed at exit. No
// test reads or writes the user's settings (~/.config/kvarset) or anything else of the user's home,
// and the programs a test starts (kvarset-calc) inherit the same folder.
//
// The fonts are the tests' own too: a fontconfig file of the build names the Liberation and DejaVu
// folders alone, so that the pages and windows are laid out alike on any machine, whatever other
// fonts it has.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class PrivateHome {
  public:
    PrivateHome() {
        const char* temporary = std::getenv("TMPDIR");
        std::string folder = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                             "/kvarset-test-home-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::perror("kvarset tests: no home of their own");
            std::exit(1);
        }
        folder_ = folder;
        setenv("HOME", folder.c_str(), 1);
        for (const auto& [variable, name] :
             {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
              std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_STATE_HOME", "state"},
              std::pair{"XDG_RUNTIME_DIR", "runtime"}}) {
            const std::string path = folder + '/' + name;
            mkdir(path.c_str(), 0700);
            setenv(variable, path.c_str(), 1);
        }
        unsetenv("XDG_CONFIG_DIRS"); // the system's default settings only
#ifdef KVARSET_TEST_FONTCONFIG
        setenv("FONTCONFIG_FILE", KVARSET_TEST_FONTCONFIG, 1);
#endif
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

  private:
    std::string folder_;
};

const PrivateHome home;

} // namespace
