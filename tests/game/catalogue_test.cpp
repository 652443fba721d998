/*
 * Checks the shipped catalogue against the picture and sound files and against the steps of the
 * game, then feeds the parser small hand-written JSON. The fixture tests read the catalogue and
 * engine they inherit; the parser test calls Catalogue::parse directly and needs neither.
 */
#include <set>

#include "game/steps.hpp"
#include "support/child.hpp"

namespace {

using engine::Directory;
using game::Catalogue;
using game::Record;
using testing::IsEmpty;
using testing::Not;

class ShippedCatalogue : public testing::Test, public test::Child {
protected:
    // A picture x.png stated as 10 by 20 must be 10 by 20 in x.png and 20 by 40 in x-hd.png. The
    // size is cut to whole numbers before it is multiplied, so 10.5 asks for 10 and 20, not 21.
    void expect_picture(const std::string& file, engine::Size size) {
        for (const auto& [ending, factor] : {std::pair{".png", 1}, {"-hd.png", 2}}) {
            const std::string variant = file.substr(0, file.rfind('.')) + ending;
            const engine::PixelSize wanted{static_cast<int>(size.width) * factor,
                                           static_cast<int>(size.height) * factor};
            EXPECT_EQ(graphics.image_size(engine.files.path(variant, Directory::resources).value()), wanted) << variant;
        }
    }
};

TEST_F(ShippedCatalogue, EveryFileIsThereInBothVariantsAtItsStatedSize) {
    std::set<std::string> item_sounds;
    for (const Record& each : catalogue.records()) {
        expect_picture(each.image_file_name, each.image_size);
        if (!each.parent.empty()) {
            expect_picture(each.out_image, each.out_image_size);
        }
        // A mask has no size of its own in the record; it must match the out image it is laid
        // over.
        if (each.mask) {
            expect_picture(*each.mask, each.out_image_size);
        }
        if (each.fx_sound) {
            item_sounds.insert(*each.fx_sound);
        }
    }
    // Keeps the loop below from passing on an empty set.
    EXPECT_THAT(item_sounds, testing::IsSupersetOf({"floop", "duck"}));
    for (const std::string& sound : item_sounds) {
        EXPECT_TRUE(engine.audio.load(sound + ".ogg") && engine.audio.load(sound + ".caf")) << sound;
    }
}

TEST_F(ShippedCatalogue, EveryItemCanBeReachedAndEveryShapeCanBeIced) {
    std::size_t reached = 0;
    for (int step = game::step::dough; step <= game::step::toys; ++step) {
        EXPECT_THAT(catalogue.headers(step), Not(IsEmpty())) << step;
        for (const Record* header : catalogue.headers(step)) {
            EXPECT_THAT(catalogue.items(*header), Not(IsEmpty())) << header->name;
            // A header counts as one beside its items, so a header with four items adds 5. A
            // record that no step lists makes the sum fall short of the catalogue.
            reached += 1 + catalogue.items(*header).size();
        }
    }
    EXPECT_EQ(reached, catalogue.records().size());

    for (const Record& each : catalogue.records()) {
        if (each.is_out_image_fixed && each.step <= game::step::tier_icing) {
            ASSERT_TRUE(each.shape) << each.name;
            // Shapes fixed up to the icing step need a header there; those fixed later need one at
            // the tier icing step.
            const int icing_step = each.step <= game::step::icing ? game::step::icing : game::step::tier_icing;
            EXPECT_THAT(catalogue.headers(icing_step, each.shape), Not(IsEmpty())) << each.name;
        }
    }
    EXPECT_EQ(catalogue.default_dough().name, "cake_shape1_1");
}

TEST(Catalogue, ReadsAnchorsByNameAndRefusesAFileWithoutADough) {
    // A mask that is not a string is read as none, an unknown anchor name becomes the centre, and
    // a step far beyond the range of int must not make parsing fail. The second entry has the
    // fixed out image that none of the refused inputs below has.
    const auto catalogue = Catalogue::parse(R"([{"mask": true}, {"is_out_image_fixed": true},
        {"reference_point": "bottom_right"}, {"reference_point": "elsewhere", "step": 1e300}])");
    EXPECT_FALSE(catalogue.records()[0].mask);
    EXPECT_EQ(catalogue.records()[2].reference_point, engine::anchor::bottom_right);
    EXPECT_EQ(catalogue.records()[3].reference_point, engine::anchor::center);
    for (const char* broken : {"", "{}", "[{}]", "[{}, {}]"}) {
        EXPECT_THROW(Catalogue::parse(broken), std::runtime_error) << broken;
    }
}

}  // namespace
