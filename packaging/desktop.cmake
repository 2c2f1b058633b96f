# Writes the desktop entry at install time, naming the program by the full
# path it is installed to: the entry then starts it from /usr/games, from
# /usr/local/bin or from a prefix that is on no PATH. Only at install time is
# that path known, since `cmake --install --prefix` may change the prefix.
#
# In:  DESKTOP_TEMPLATE, DESKTOP_OUTPUT, DESKTOP_BINDIR (the install's bin
#      directory, absolute or relative to CMAKE_INSTALL_PREFIX).

if(IS_ABSOLUTE "${DESKTOP_BINDIR}")
  set(_program "${DESKTOP_BINDIR}/mindora")
else()
  set(_program "${CMAKE_INSTALL_PREFIX}/${DESKTOP_BINDIR}/mindora")
endif()

# freedesktop.org's rules for a desktop entry's Exec: a path with a reserved
# character goes in double quotes, with " ` $ \ escaped by a backslash; then
# the string escape doubles every backslash; % is written %%.
set(MINDORA_EXEC "${_program}")
if(MINDORA_EXEC MATCHES "[^-A-Za-z0-9/._+,=:@%]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" MINDORA_EXEC "${MINDORA_EXEC}")
  string(REPLACE "\\" "\\\\" MINDORA_EXEC "${MINDORA_EXEC}")
  set(MINDORA_EXEC "\"${MINDORA_EXEC}\"")
endif()
string(REPLACE "%" "%%" MINDORA_EXEC "${MINDORA_EXEC}")

configure_file("${DESKTOP_TEMPLATE}" "${DESKTOP_OUTPUT}" @ONLY)
