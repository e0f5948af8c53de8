# The long runs get a process each: they run side by side, and the memory measured is that of one game alone.
set(long_runs
  WholeGame.IsPlayedToTheEndInEnglish
  WholeGame.EndsTheSameWithOneSeedWhetherOrNotItIsDrawn
  Memory.DoesNotGrowOverFivePlaythroughs)
foreach(run ${long_runs})
  add_test(NAME ${run} COMMAND ${target} --gtest_brief=1 --gtest_filter=${run})
  set_tests_properties(${run} PROPERTIES LABELS ${label} TIMEOUT ${LIRRA_TEST_TIMEOUT}
    FAIL_REGULAR_EXPRESSION "${LIRRA_NO_TEST_RAN}")
endforeach()
list(JOIN long_runs : filter)
set_tests_properties(${target} PROPERTIES ENVIRONMENT GTEST_FILTER=-${filter})
