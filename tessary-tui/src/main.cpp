// tessary-tui: the touch-typing course in a terminal.
#include <cstdio>
#include <memory>
#include <variant>

#include "app.h"
#include "term/ncurses_backend.h"
#include "tutor.h"

int main() {
    using namespace tessary;
    auto opened = term::NcursesBackend::open();
    if (const IoError* e = std::get_if<IoError>(&opened)) {
        std::fprintf(stderr, "failed to initialize terminal: %s\n", e->description.c_str());
        // Differs from the 1 that an I/O error in the loop gives, so a caller can tell the two
        // apart.
        return 101;
    }
    std::unique_ptr<term::NcursesBackend> terminal =
        std::move(std::get<std::unique_ptr<term::NcursesBackend>>(opened));

    std::optional<IoError> result;
    {
        TuiApp app = TuiApp::create(Tutor::create());
        result = app::run(*terminal, app);
    }
    // Comes before exit_status, which may print an error: the message must reach the ordinary
    // screen, not the one ncurses controls.
    terminal->restore();
    terminal.reset();
    return app::exit_status(result, stderr);
}
