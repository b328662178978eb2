# The Debian package: `cpack -G DEB` in a build folder (scripts/songloom.sh package) makes
# songloom_<version>_amd64.deb from what `cmake --install` puts in place: the programs, the
# desktop entry, icons, metainfo, help page, manual pages and bash completion.
set(CPACK_PACKAGE_NAME songloom)
set(CPACK_PACKAGE_VENDOR "The Songloom developers")
set(CPACK_PACKAGE_CONTACT "The Songloom developers <songloom@songloom.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "put together MP3 compilations")
set(CPACK_PACKAGE_DESCRIPTION
  "Songloom builds MP3 compilations: pick tracks from a folder browser or from\n\
a library of every MP3 file on the machine, order them in a playlist, and get\n\
a new folder of numbered copies ready to burn or to copy to a player. It reads\n\
and writes ID3 tags, opens and saves M3U and PLS playlists, levels loudness\n\
without decoding, writes disc images, and comes with songloom-cli for scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://songloom.org")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, found by dpkg-shlibdeps; the multimedia back end that plays
# MP3 files is loaded at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, fonts-wine")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
