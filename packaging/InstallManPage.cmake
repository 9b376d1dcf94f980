# Install step of the man page: fills in the paths of the prefix it is installed under and
# installs it compressed with gzip -9n (no name or time stamp in it), as Debian wants.
# Set by the install rule: CINDRALO_MAN_TEMPLATE (the page with @INSTALLED_BINDIR@,
# @INSTALLED_DATADIR@ and @INSTALLED_DOCDIR@ left open), CINDRALO_MAN_WORK (a scratch directory
# in the build tree), and CINDRALO_BINDIR, _DATADIR, _DOCDIR, _MANDIR (GNUInstallDirs' values).

# A directory under the prefix, or the absolute one given.
function(installed_dir relative out)
  if(IS_ABSOLUTE "${relative}")
    set(${out} "${relative}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
  endif()
endfunction()

installed_dir("${CINDRALO_BINDIR}" INSTALLED_BINDIR)
installed_dir("${CINDRALO_DATADIR}" INSTALLED_DATADIR)
installed_dir("${CINDRALO_DOCDIR}" INSTALLED_DOCDIR)
installed_dir("${CINDRALO_MANDIR}" installed_mandir)

set(page "${CINDRALO_MAN_WORK}/cindralo.6")
configure_file("${CINDRALO_MAN_TEMPLATE}" "${page}" @ONLY)
execute_process(COMMAND gzip -9n -c "${page}" OUTPUT_FILE "${page}.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the man page: ${status}")
endif()
file(INSTALL DESTINATION "${installed_mandir}/man6" TYPE FILE FILES "${page}.gz")
