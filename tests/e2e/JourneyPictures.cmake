# Read by ctest after the journeys' discovered tests: every journey draws into
# the one pictures folder, after the folder is emptied of an earlier run's
# pictures, and before the gallery check compares it with docs/gallery.
if(e2e_journey_test_TESTS)
  set_tests_properties(${e2e_journey_test_TESTS} PROPERTIES
    FIXTURES_REQUIRED journey_pictures_folder FIXTURES_SETUP journey_pictures)
endif()
