# `cpack` (`make package` on the release build): a Debian package of what `cmake --install`
# puts in place, under /usr, so the game in /usr/bin reads its data from /usr/share/farebox.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME farebox)
set(CPACK_PACKAGE_VENDOR "Farebox developers")
set(CPACK_PACKAGE_CONTACT "Farebox developers <dev@farebox.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D bus-driving game")
set(CPACK_PACKAGE_DESCRIPTION
    "Drive a bus route of stops in the city, off road, in the snow or in a parking lot: park in \
the zone, let the passengers walk aboard and drive on. Forty-eight levels, an open world and a \
garage of buses bought with the coins picked up on the way.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/farebox/farebox")
# The libraries the program links (SDL, SDL_mixer, epoxy, SQLite, Bullet, stb, the C++ runtime),
# as dpkg-shlibdeps reads them from the binary, with the versions this Debian release ships; and
# OpenGL, which epoxy and SDL open only at run time, so no binary names it (libgl1 brings Mesa);
# and the fonts the UI reads at start (data/ui/theme.json names them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core, fonts-font-awesome")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
