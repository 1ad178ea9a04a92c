"""The lobby's windows, one module each, in the order they sit under the Canvas
(later ones draw over earlier ones). See the package's own notes for adding one."""
from . import (ads_reward, app_quit, cook, cook_desc, cook_result, credit, ending, ending_caution, hidden, level_up,
               offline_caution, option, puzzle_board, story, story_desc, tool, tool_desc, tool_result, trip, tutorial)

ALL = [
    puzzle_board,
    trip, cook, tool, story,
    cook_result, level_up, tool_result, cook_desc, tool_desc, story_desc, ads_reward, ending_caution, option, hidden,
    tutorial, credit, app_quit, offline_caution, ending,
]
