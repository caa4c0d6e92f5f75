/*
 * Checks which mask a cutout image treats as its parent while its object is activated and moved
 * about the tree. The answer is read straight after each change, without running frames, so it has
 * to follow at once.
 */
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Mask.h"
#include "shell/RegisterTypes.h"
#include "shell/widgets/CutoutMaskedImage.h"
#include "support/HostTest.h"

namespace {

class CutoutMaskedImageTest : public HostTest {
protected:
    CutoutMaskedImageTest() : HostTest(RegisterShellTypes) {}
};

TEST_F(CutoutMaskedImageTest, TheHoleIsCutByTheNearestMaskAboveWhereverTheImageMoves) {
    // The hole carries a mask of its own, which must not count, and Spacer has none, so the search
    // has to climb past both to reach Inner. Inner starts inactive, so the image first becomes
    // active in the test.
    const Ref<SceneObject> root = Spawn(R"(
components: {RectTransform: {size: 600}, Canvas: {}}
children:
  - name: Outer
    components: {RectTransform: {size: 500}, Image: {}, Mask: {}}
    children:
      - name: Inner
        active: false
        components: {RectTransform: {size: 300}, Image: {}, Mask: {}}
        children:
          - name: Spacer
            components: {RectTransform: {size: 300}}
            children:
              - name: Hole
                components: {RectTransform: {size: 400}, CutoutMaskedImage: {}, Mask: {}}
)");
    const auto maskOf = [&](std::string_view path) { return root->Find(path)->GetComponent<Mask>(); };
    const Ref<SceneObject> hole = root->Find("Outer/Inner/Spacer/Hole");
    ASSERT_TRUE(hole);
    const Ref<CutoutMaskedImage> image = hole->GetComponent<CutoutMaskedImage>();

    root->Find("Outer/Inner")->SetActive(true);
    EXPECT_EQ(image->parentMask(), maskOf("Outer/Inner"))
        << "Not the one on its own object, nor the outer one";

    hole->SetParent(root->Find("Outer"));
    EXPECT_EQ(image->parentMask(), maskOf("Outer"));
    // The root has no mask, so the earlier parent has to be dropped and not kept.
    hole->SetParent(root);
    EXPECT_FALSE(image->parentMask());
}

} // namespace
