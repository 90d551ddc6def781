// The game in a browser tab: build-web/site/ holds the page that runs this.
#include <memory>

#include "app/play.h"
#include "screen/web/web_front_end.h"

int main() {
    std::unique_ptr<screen::FrontEnd> frontEnd = screen::openWebFrontEnd();
    return app::play(*frontEnd);
}
