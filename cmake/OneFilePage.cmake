# Writes the page with its two scripts inside it, for the one-file game.
# Usage: cmake -DPAGE=index.html -DPAGE_SCRIPT=web_page.js -DGAME_SCRIPT=game.js -DOUT=page.html -P OneFilePage.cmake
file(READ ${PAGE} page)
foreach(script PAGE_SCRIPT GAME_SCRIPT)
  file(READ ${${script}} code)
  # Inside the page, a script may not say where a script element ends.
  string(REPLACE "</script" "<\\/script" code "${code}")
  get_filename_component(name ${${script}} NAME)
  set(tag "<script src=\"${name}\"></script>")
  string(FIND "${page}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${tag}")
  endif()
  string(REPLACE "${tag}" "<script>\n${code}</script>" page "${page}")
endforeach()
# The game draws its own icon; there is no favicon file beside a page sent on its own.
string(REPLACE " href=\"favicon.png\"" "" page "${page}")
# Nor is there a WebAssembly file beside it to fetch early: it is inside the game's script.
string(REGEX REPLACE "<!-- The game's WebAssembly[^\n]*\n<link id=\"preload\"[^\n]*\n" "" page "${page}")
string(FIND "${page}" "tundra-lantern-tale.wasm" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "the one-file page still fetches tundra-lantern-tale.wasm")
endif()
file(WRITE ${OUT} "${page}")
