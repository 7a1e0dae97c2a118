# make deb: a Debian package of what make install installs (the programs, rigon-newcat, the
# manual pages and the sample catalog), through CPack's DEB generator. The package's
# documentation files and the compressed manual pages are laid into the staging tree by
# cmake/deb_staging.cmake just before it is packed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME catalog-tools)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Catalog tools maintainers <maintainers@catalog-tools.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set-up editor, order-line filter and menu-colour editor of a disk catalog")
set(CPACK_PACKAGE_DESCRIPTION
    "Three full-screen text-mode programs for a mail-order vendor of shareware
disks who hands out the disk catalog on disk: rigon keeps the catalog's
settings, converts the description files into catalog files and installs the
catalog on disks; tallimax collects the order lines of the description files;
tintorax edits the menu colours stored inside the programs' own files.
rigon-newcat lays out a catalog directory from the included sample.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the run-time libraries (ncursesw, the C and C++ libraries).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# mtools for floppy images, dosbox to start the customer's DOS catalog program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mtools, dosbox")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "dosfstools")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_staging.cmake)
set(CPACK_CATALOG_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/deb_copyright)
include(CPack)
