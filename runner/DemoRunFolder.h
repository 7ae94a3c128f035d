// The demo's own files of one run, in a folder of their own below the runner's data folder, so
// that runs at once never share them: "demo-run-" and six characters, made at the start of the
// run and removed with everything in it at its end (a run that is killed leaves it behind).
//
// When the demo operator service could not have the port of the assets' server-address file, the
// client is pointed at the port it got through a view of the assets folder in the run's folder:
// every entry of the assets folder linked by its name, but "config.json", which is the run's own
// server-address file (Base64 of the JSON array of the four addresses, all at that port). The
// runner then gives the client that view as its assets folder; the assets folder itself is never
// changed.
#pragma once

#include <string>

namespace runner {

class DemoRunFolder {
public:
    DemoRunFolder() = default;
    ~DemoRunFolder();  // removes the folder
    DemoRunFolder(const DemoRunFolder&) = delete;
    DemoRunFolder& operator=(const DemoRunFolder&) = delete;

    // Makes the run's folder below `dataDir` (created when missing). False, with the reason.
    bool make(const std::string& dataDir, std::string& error);
    const std::string& path() const { return path_; }

    // Makes the view of `assetsDir` whose server-address file points at 127.0.0.1:`operatorPort`
    // and returns its path in `out`. False, with the reason.
    bool makeAssetsView(const std::string& assetsDir, int operatorPort, std::string& out, std::string& error);

    // The server-address file's text for an operator service at 127.0.0.1:`port`.
    static std::string addressFileText(int port);

private:
    std::string path_;
};

}  // namespace runner
