# Writes the page with every script it loads inside it, in order, for the one-file game: the
# page's scripts from beside the page, the game's from GAME_SCRIPT.
# Usage: cmake -DPAGE=index.html -DGAME_SCRIPT=game.js -DOUT=page.html -P OneFilePage.cmake
file(READ ${PAGE} page)
get_filename_component(pageDir ${PAGE} DIRECTORY)
get_filename_component(gameName ${GAME_SCRIPT} NAME)
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" tags "${page}")
foreach(tag IN LISTS tags)
  string(REGEX REPLACE "<script src=\"([^\"]+)\"></script>" "\\1" name "${tag}")
  if(name STREQUAL gameName)
    file(READ ${GAME_SCRIPT} code)
  else()
    file(READ ${pageDir}/${name} code)
  endif()
  # Inside the page, a script may not say where a script element ends.
  string(REPLACE "</script" "<\\/script" code "${code}")
  string(REPLACE "${tag}" "<script>\n${code}</script>" page "${page}")
endforeach()
string(FIND "${tags}" "\"${gameName}\"" gameAt)
if(gameAt EQUAL -1)
  message(FATAL_ERROR "${PAGE} does not load ${gameName}")
endif()
# The game draws its own icon; there is no favicon file beside a page sent on its own.
string(REPLACE " href=\"favicon.png\"" "" page "${page}")
# Nor is there a WebAssembly file beside it to fetch early: it is inside the game's script.
string(REGEX REPLACE "<!-- The game's WebAssembly[^\n]*\n<link id=\"preload\"[^\n]*\n" "" page "${page}")
string(FIND "${page}" "tundra-lantern-tale.wasm" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "the one-file page still fetches tundra-lantern-tale.wasm")
endif()
file(WRITE ${OUT} "${page}")
