"""A story's picture and text ("storyDesc"), filled by StoryInfoSet."""
from ..base import img, lobby_window, popup, rect, scroll_text, ui

NAME = "storyDesc"
OBJECT = "StoryDescWindow"
_P = f"Canvas/{OBJECT}/Panel/"
LINKS = {"CMenuSelectManager": {
    "_storyDescWindow": f"Canvas/{OBJECT}", "_storyImage": _P + "Image",
    "_storyDescText": _P + "InfoScroll/Content/Text", "_storyInfoScroll": _P + "InfoScroll/Content"}}


def story_scroll():
    # StoryInfoSet sizes the content to the story's text, so the text fills it.
    area = scroll_text(OBJECT, "InfoScroll", -190, 440, 240)
    words = area["children"][0]["children"][0]
    words["components"][0] = rect(stretch=True)
    return area


def build():
    return popup(OBJECT, "이야기", "Story", NAME, [
        ui("Image", 0, 170, 440, 300, [img("Story/Story_1", preserveAspect=True)]),
        story_scroll(),
    ], size=(560, 820), comps=[lobby_window(NAME, scrollToTop=_P + "InfoScroll/Content")])
