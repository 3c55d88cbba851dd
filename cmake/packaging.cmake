# A Debian package of both programs and their data: `cpack` in the build folder (with the packages dpkg-dev and file),
# or tools/package.sh from scratch.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellstar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Quellstar developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hero-collecting card game with battles on a merge board")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Gather heroes and relics, raise them, arrange them in teams, and fight
through the campaign; open packs, join a guild, lend your leader to friends. The game
brings a server of its own, so it also plays alone; quellstar-server hosts friends.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the programs are linked with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No binary names what is opened at run time: the fonts by their paths, the libraries of sound and of downloads, which
# are opened when first needed, and the graphics driver that SDL loads, without which drawing falls back to a slow
# software renderer.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-lato, fonts-wqy-microhei, libsdl2-mixer-2.0-0, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri")
include(CPack)
