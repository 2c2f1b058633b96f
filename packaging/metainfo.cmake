# Writes the AppStream file from its template. The build includes this file;
# a test runs it with `cmake -P` to check the screenshot variant too.
#
# In:  METAINFO_TEMPLATE, METAINFO_OUTPUT, MINDORA_ID, MINDORA_FIRST_ID,
#      METAINFO_VERSION, METAINFO_DATE, METAINFO_HOMEPAGE,
#      METAINFO_SCREENSHOT_URL (may be empty: the folder URL under which
#      docs/*.png are published).

# AppStream 1.0 (Debian 13) names the developer in <developer>, and calls
# <developer_name> deprecated; the 0.16 of Debian 12 knows only
# <developer_name>. The file is written for the AppStream of the system it is
# built on, 1.0 where none is installed.
find_program(METAINFO_APPSTREAMCLI appstreamcli)
set(_appstream_version 1.0)
if(METAINFO_APPSTREAMCLI)
  execute_process(COMMAND ${METAINFO_APPSTREAMCLI} --version
    OUTPUT_VARIABLE _appstream_output ERROR_QUIET)
  if(_appstream_output MATCHES "version: ([0-9.]+)")
    set(_appstream_version ${CMAKE_MATCH_1})
  endif()
endif()
if(_appstream_version VERSION_LESS 1.0)
  set(METAINFO_DEVELOPER "  <developer_name>Mindora team</developer_name>\n")
else()
  set(METAINFO_DEVELOPER
    "  <developer id=\"rs.mindora\">\n    <name>Mindora team</name>\n  </developer>\n")
endif()

set(METAINFO_URLS "  <url type=\"homepage\">${METAINFO_HOMEPAGE}</url>\n")

# AppStream only takes screenshots by http(s) URL; without a published
# location the file lists none rather than point at nothing.
if(METAINFO_SCREENSHOT_URL)
  string(REGEX REPLACE "/+$" "" _base "${METAINFO_SCREENSHOT_URL}")
  set(_shots
    "start|The start window|Početni prozor"
    "tobrik|Tobrik: a round in progress|Tobrik: partija u toku"
    "asocijacije|Asocijacije: the association board|Asocijacije: tabla sa asocijacijom")
  string(APPEND METAINFO_URLS "  <screenshots>\n")
  set(_type " type=\"default\"")
  foreach(_shot IN LISTS _shots)
    string(REPLACE "|" ";" _fields "${_shot}")
    list(GET _fields 0 _file)
    list(GET _fields 1 _en)
    list(GET _fields 2 _sr)
    string(APPEND METAINFO_URLS
      "    <screenshot${_type}>\n"
      "      <caption>${_en}</caption>\n"
      "      <caption xml:lang=\"sr\">${_sr}</caption>\n"
      "      <image>${_base}/${_file}.png</image>\n"
      "    </screenshot>\n")
    set(_type "")
  endforeach()
  string(APPEND METAINFO_URLS "  </screenshots>\n")
endif()

configure_file("${METAINFO_TEMPLATE}" "${METAINFO_OUTPUT}" @ONLY)
