#include "calendar/NouvellesLunes.h"
#include "chart/GrillePalais.h"
#include "chart/test_theme_essai.h"
#include "persons/PremiereActivation.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"
#include "studies/ListeAstres.h"
#include "studies/ui/FenetreRecherche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <map>

namespace
{

using namespace etudes;

// Des boîtes de message scriptées dont chaque passage des événements peut jouer l'utilisateur.
class DialoguesAgis : public plateforme::DialoguesScriptes
{
public:
    void laissePasserEvenements() override
    {
        DialoguesScriptes::laissePasserEvenements();
        if (pendant)
            pendant();
    }
    std::function<void()> pendant;
};

// Le programme d'essai, son thème dressé par la fenêtre « principale » du test, qui tient le
// panneau d'étude comme la vraie : date, heure, puis date corrigée.
class FenetreRechercheEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programme.prepare());
        plateforme::ControlesDonnees& d = programme.donnees;
        for (auto [recordset, table] :
             {std::pair{&d.GROUPES, "GROUPES"}, std::pair{&d.TYPEDISPO, "TYPEDISPO"}})
        {
            auto ouvert = plateforme::Recordset::ouvre(d.reference, QLatin1String(table));
            ASSERT_TRUE(ouvert) << table;
            *recordset = std::move(ouvert).valeur();
        }
        personnes::ChargeGroupes(d.GROUPES, d.TYPEDISPO, ctx.groupes);
        ctx.panneauEtude.TexteDecalageLieu = QStringLiteral("0.00");
    }

    LienRecherche lien()
    {
        LienRecherche l;
        l.Redessine = [this]
        {
            modesDessines.push_back(ctx.modes);
            return programme.dresseAvecAstres().ok();
        };
        l.ChoisitDateEtude = [this](ValeurDate d)
        {
            datesChoisies.push_back(d);
            ctx.panneauEtude.DateCalendrier = d.dateSeule();
            ctx.panneauEtude.Date = d.dateSeule();
            ctx.panneauEtude.Heure = ValeurDate(d.heureSeule());
        };
        return l;
    }

    FenetreRecherche* ouvre(int mode)
    {
        auto* f = new FenetreRecherche(ctx, programme.donnees, dialogues, lien(), mode);
        f->show();
        return f;
    }

    static void fermeEtDetruit(FenetreRecherche* f)
    {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // La même recherche faite directement, sur le thème que la fenêtre a dessiné ; ses lignes
    // telles que la fenêtre les compose.
    QStringList rechercheDirecte(const SelectionRecherche& s)
    {
        const Resultat<TrouveesRecherche> t = RechercheConfiguration(
            ctx, s, LieuEtudeDuTheme(programme.donnees), {PremiereAnneeRecherche(ctx), 10}, {});
        EXPECT_TRUE(t.ok());
        QStringList lignes;
        if (t)
            for (const QString& ligne : LignesResultats(t.valeur()))
                lignes << texte::Typographie(ligne);
        return lignes;
    }

    static QStringList Lignes(const QListWidget* liste)
    {
        QStringList lignes;
        for (int i = 0; i < liste->count(); ++i)
            lignes << liste->item(i)->text();
        return lignes;
    }

    // Une capture de la fenêtre quand KELAN_CAPTURES nomme un dossier.
    static void capture(QWidget* f, const QString& nom)
    {
        const QString dossier = qEnvironmentVariable("KELAN_CAPTURES");
        if (!dossier.isEmpty())
            f->grab().save(QDir(dossier).filePath(nom));
    }

    ProgrammeThemeEssai programme;
    Contexte& ctx = programme.ctx;
    DialoguesAgis dialogues;
    std::vector<Modes> modesDessines;
    std::vector<ValeurDate> datesChoisies;
};

TEST_F(FenetreRechercheEssai, ModeElementsChargementEtRaccourcis)
{
    FenetreRecherche* f = ouvre(kRechercheElements);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sélection des éléments de recherche"));
    EXPECT_TRUE(f->panneauNiveaux->isVisible());
    EXPECT_FALSE(f->panneauAstre->isVisible());
    EXPECT_FALSE(f->listeDates->isVisible());
    EXPECT_EQ(f->boutonValider->text(), QStringLiteral("Valider Sélection..."));
    EXPECT_FALSE(f->boutonSelectionneDate->isEnabled());
    ASSERT_EQ(f->choixPhaseLune->count(), 9);
    EXPECT_EQ(f->choixPhaseLune->itemText(0), QStringLiteral("Indifférent "));
    EXPECT_EQ(f->choixPhaseLune->itemText(8), QStringLiteral("3/4 d’Obscurité"));
    EXPECT_FALSE(f->choixPhaseLune->itemIcon(5).isNull());
    for (int k = 1; k <= 4; ++k)
    {
        EXPECT_TRUE(f->optionsElement[static_cast<std::size_t>(5 * k - 5)]->isChecked()) << k;
        EXPECT_TRUE(f->optionsParite[static_cast<std::size_t>(3 * k - 3)]->isChecked()) << k;
    }
    const SelectionRecherche depart = f->selection();
    EXPECT_EQ(depart.phase, 1);
    EXPECT_EQ(depart.niveaux[3].element, 1);

    // « Eau » en haut : production Bois, Feu, Terre ; « Bois » : opposition Terre, Eau, Feu.
    f->optionsElement[4]->setChecked(true);
    f->optionsParite[1]->setChecked(true);
    f->cliqueProduction();
    SelectionRecherche s = f->selection();
    EXPECT_EQ((std::array{s.niveaux[1].element, s.niveaux[2].element, s.niveaux[3].element}),
              (std::array{1, 2, 3}));
    EXPECT_EQ(s.niveaux[0].parite, 1);
    EXPECT_EQ(s.niveaux[1].parite, 0); // les parités restent
    f->optionsElement[0]->setChecked(true);
    f->cliqueOpposition();
    s = f->selection();
    EXPECT_EQ((std::array{s.niveaux[1].element, s.niveaux[2].element, s.niveaux[3].element}),
              (std::array{3, 5, 2}));
    // Aucune phase choisie : position 10, qu'aucune phase n'admet.
    f->choixPhaseLune->setCurrentIndex(-1);
    EXPECT_EQ(f->selection().phase, 10);
    fermeEtDetruit(f);
}

TEST_F(FenetreRechercheEssai, ModeElementsRechercheChoixEtAnalyseStructurelle)
{
    ctx.modes.DecennieFixee = true;
    ctx.modes.CalendrierMensuel = true;
    FenetreRecherche* f = ouvre(kRechercheElements);
    // Terre, Terre, Feu, Eau yin.
    for (int i : {2, 7, 11, 19})
        f->optionsElement[static_cast<std::size_t>(i)]->setChecked(true);
    f->optionsParite[11]->setChecked(true);
    bool commandesEteintes = true;
    dialogues.pendant = [&]
    {
        commandesEteintes = commandesEteintes && !f->boutonValider->isEnabled() &&
                            !f->boutonSelectionneDate->isEnabled() && !f->listeDates->isEnabled() &&
                            !f->panneauNiveaux->isEnabled() && f->rechercheEnCours();
    };
    const PanneauEtude etudeAvant = ctx.panneauEtude;
    f->cliqueValider();
    dialogues.pendant = {};
    EXPECT_TRUE(commandesEteintes);
    EXPECT_GT(dialogues.passages, 2);
    EXPECT_TRUE(dialogues.messages.isEmpty()); // aucun message de zone ni d'erreur

    // Le thème redessiné une fois, avec les deux méthodes et la décennie recalculée.
    ASSERT_EQ(modesDessines.size(), 1u);
    EXPECT_TRUE(modesDessines[0].MethodePortails);
    EXPECT_TRUE(modesDessines[0].MethodeAstresMobiles);
    EXPECT_FALSE(modesDessines[0].DecennieFixee);
    EXPECT_FALSE(modesDessines[0].CalendrierMensuel);
    EXPECT_FALSE(modesDessines[0].ModeCalendrier);

    EXPECT_TRUE(f->etatResultats());
    EXPECT_EQ(f->boutonValider->text(), QStringLiteral("Nouvelle sélection"));
    EXPECT_TRUE(f->listeDates->isVisible());
    EXPECT_TRUE(f->boutonValider->isEnabled());
    EXPECT_TRUE(f->boutonSelectionneDate->isEnabled());
    const QStringList lignes = Lignes(f->listeDates);
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_TRUE(lignes.first().startsWith(QStringLiteral("date\u00A0: ")));
    EXPECT_TRUE(f->ligneProgression->text().startsWith(QStringLiteral("Année\u00A0: ")));
    // Rien n'est choisi tant que l'utilisateur ne choisit pas : le panneau d'étude garde sa date.
    EXPECT_TRUE(datesChoisies.empty());
    EXPECT_EQ(ctx.panneauEtude.DateCalendrier, etudeAvant.DateCalendrier);
    EXPECT_EQ(ctx.panneauEtude.Date, etudeAvant.Date);
    EXPECT_EQ(ctx.panneauEtude.Heure, etudeAvant.Heure);
    capture(f, QStringLiteral("recherche-elements.png"));
    EXPECT_EQ(lignes, rechercheDirecte(f->selection()));

    // Une ligne choisie : la date d'étude ; « Sélectionne date » : l'analyse structurelle.
    datesChoisies.clear();
    const int ligne = std::min(2, f->trouvees().nombre - 1);
    f->cliqueDate(ligne);
    ASSERT_EQ(datesChoisies.size(), 1u);
    EXPECT_EQ(datesChoisies[0], f->trouvees().DatesTrouvees(ligne + 1));
    EXPECT_EQ(f->ligneProgression->text(), lignes[ligne]);
    f->cliqueSelectionneDate();
    ASSERT_EQ(modesDessines.size(), 2u);
    EXPECT_TRUE(modesDessines[1].AnalyseStructurelle);
    EXPECT_TRUE(modesDessines[1].ModeCalendrier);
    EXPECT_FALSE(modesDessines[1].DecennieFixee);
    EXPECT_FALSE(modesDessines[1].CalendrierMensuel);
    EXPECT_FALSE(modesDessines[1].CalendrierAnnuel);
    EXPECT_EQ(programme.page.document().feuilles.size(), 2u); // le thème et sa page d'analyse

    // Un double clic fait les deux.
    datesChoisies.clear();
    f->doubleCliqueDate(0);
    EXPECT_EQ(datesChoisies.size(), 1u);
    EXPECT_EQ(modesDessines.size(), 3u);

    // « Nouvelle sélection » : retour à la sélection, liste vidée, choix gardés.
    f->cliqueValider();
    EXPECT_FALSE(f->etatResultats());
    EXPECT_EQ(f->listeDates->count(), 0);
    EXPECT_FALSE(f->listeDates->isVisible());
    EXPECT_TRUE(f->optionsParite[11]->isChecked());
    fermeEtDetruit(f);
}

TEST_F(FenetreRechercheEssai, PasDeSolutionNeChoisitRien)
{
    FenetreRecherche* f = ouvre(kRechercheElements);
    // Les portails des dix années, calculés un à un : deux palais voisins n'en sont jamais, dont
    // l'un au moins est seul de son élément et de sa parité.
    f->cliqueValider();
    const int premiere = PremiereAnneeRecherche(ctx);
    QSet<int> portails;
    const Modes m = ctx.modes;
    const PanneauEtude panneau = ctx.panneauEtude;
    for (int j = 0; j < 10; ++j)
    {
        // Le jour où la recherche prend l'année : midi de sa sixième nouvelle lune.
        const ValeurDate jour = calendrier::DateNouvelleLune(
            calendrier::Calendrier(ctx),
            calendrier::PremiereLunaisonAnnee(calendrier::Calendrier(ctx), premiere + j) + 5);
        ctx.panneauEtude.Date = jour.dateSeule();
        ctx.panneauEtude.Heure = ValeurDate(0.5);
        ASSERT_TRUE(programme.dresse().ok());
        portails.insert(ctx.periodes.PortailAnnee);
    }
    ctx.modes = m;
    ctx.panneauEtude = panneau;
    // Les palais d'un seul élément et d'une seule parité : rang de l'élément, parité.
    const std::map<int, std::pair<int, int>> seuls = {{1, {5, 1}}, {12, {5, 2}}, {7, {2, 1}}, {6, {2, 2}},
                                                      {3, {1, 1}}, {4, {1, 2}},  {9, {4, 1}}, {10, {4, 2}}};
    auto manquant =
        std::find_if(seuls.begin(), seuls.end(), [&](const auto& p) { return !portails.contains(p.first); });
    ASSERT_NE(manquant, seuls.end());
    f->cliqueValider(); // nouvelle sélection
    f->optionsElement[static_cast<std::size_t>(manquant->second.first - 1)]->setChecked(true);
    f->optionsParite[static_cast<std::size_t>(manquant->second.second)]->setChecked(true);
    datesChoisies.clear();
    modesDessines.clear();
    const std::optional<ValeurDate> dateAvant = ctx.panneauEtude.Date;
    f->cliqueValider();
    ASSERT_EQ(Lignes(f->listeDates), QStringList{QStringLiteral("Pas de solution...")});
    EXPECT_FALSE(f->boutonSelectionneDate->isEnabled());
    EXPECT_TRUE(datesChoisies.empty());
    EXPECT_EQ(ctx.panneauEtude.Date, dateAvant);
    f->cliqueDate(0);
    f->doubleCliqueDate(0);
    EXPECT_TRUE(datesChoisies.empty());
    EXPECT_EQ(modesDessines.size(), 1u); // seulement le thème d'avant la recherche
    EXPECT_NE(f->ligneProgression->text(), QStringLiteral("date\u00A0: 30/12/1899 00:00"));
    fermeEtDetruit(f);
}

// Une année chinoise à mois intercalaire a treize lunaisons : la dernière est cherchée comme les
// autres. La configuration est celle d'un jour de ce treizième mois ; ses résultats, choisis dans
// la liste et dessinés par « Sélectionne date », tombent dans ce mois et donnent les portails
// cherchés.
TEST_F(FenetreRechercheEssai, LeTreiziemeMoisDUneAnneeIntercalaireEstCherche)
{
    ctx.modes.MethodePortails = true;
    ctx.modes.MethodeAstresMobiles = true;
    // Une graine au dixième jour, à 12 h 30, du treizième mois d'une année intercalaire de la décennie de
    // la graine elle-même (la fenêtre cherche dans la décennie de la date d'étude).
    ValeurDate graine;
    ValeurDate debutMois;
    for (int annee = 2017; annee <= 2033 && graine.serie() == 0; ++annee)
    {
        const int nouvelAn = calendrier::LunaisonNouvelAn(calendrier::Calendrier(ctx), annee);
        if (calendrier::LunaisonNouvelAn(calendrier::Calendrier(ctx), annee + 1) - nouvelAn != 13)
            continue;
        const ValeurDate debut =
            calendrier::DateNouvelleLune(calendrier::Calendrier(ctx), nouvelAn + 12).dateSeule();
        const ValeurDate essai = debut.plusJours(9).plusMinutes(12 * 60 + 30);
        ctx.panneauEtude.DateCalendrier = essai.dateSeule();
        ctx.panneauEtude.Date = essai.dateSeule();
        ctx.panneauEtude.Heure = ValeurDate(essai.heureSeule());
        ASSERT_TRUE(programme.dresseAvecAstres().ok());
        const int premiere = PremiereAnneeRecherche(ctx);
        if (premiere <= annee && annee < premiere + 10)
        {
            graine = essai;
            debutMois = debut;
        }
    }
    ASSERT_NE(graine.serie(), 0);
    const std::array<int, 4> cherches{ctx.periodes.PortailAnnee, ctx.periodes.PortailMois,
                                      ctx.periodes.PortailJour, ctx.periodes.PortailHeure};

    FenetreRecherche* f = ouvre(kRechercheElements);
    SelectionRecherche voulue;
    for (std::size_t k = 0; k < 4; ++k)
    {
        const QString texte = CritereRecherchePalais(ctx.palais.TabPalais, voulue, cherches[k], true);
        for (int e = 1; e <= 5; ++e)
            if (ctx.noms.NomsElements(e) == texte.mid(1))
                f->optionsElement[5 * k + static_cast<std::size_t>(e - 1)]->setChecked(true);
        f->optionsParite[3 * k + (texte.startsWith(QLatin1Char('+')) ? 1 : 2)]->setChecked(true);
    }
    const SelectionRecherche s = f->selection();
    f->cliqueValider();
    ASSERT_TRUE(dialogues.messages.isEmpty());

    std::vector<ValeurDate> dansLeMois;
    const TrouveesRecherche& t = f->trouvees();
    for (int k = 1; k <= t.nombre; ++k)
    {
        const ValeurDate date = t.DatesTrouvees(k);
        // La première heure chinoise commence la veille au soir.
        if (date < debutMois.plusJours(-1) || date > debutMois.plusJours(31))
            continue;
        f->cliqueDate(k - 1);
        dialogues.reponses = {plateforme::Reponse::Non}; // pas de copie PDF de la page
        f->cliqueSelectionneDate();
        if (ctx.calendrier.DateDebutMoisEtude.dateSeule() != debutMois)
            continue;
        dansLeMois.push_back(date);
        const ResultatsPeriodes& r = ctx.periodes;
        const std::array<int, 4> portails{r.PortailAnnee, r.PortailMois, r.PortailJour, r.PortailHeure};
        for (int niveau = 1; niveau <= 4; ++niveau)
        {
            const CibleNiveau cible = CibleDuNiveau(ctx.noms, s, niveau);
            EXPECT_EQ(CritereRecherchePalais(ctx.palais.TabPalais, s,
                                             portails[static_cast<std::size_t>(niveau - 1)], cible.parite)
                          .toStdString(),
                      cible.texte.toStdString())
                << qPrintable(date.formatJJMMAAAAHHmm()) << ", niveau " << niveau;
        }
    }
    // L'heure chinoise de la graine est parmi eux, à sa première minute.
    EXPECT_TRUE(std::any_of(dansLeMois.begin(), dansLeMois.end(),
                            [&](ValeurDate d) { return d <= graine && graine.plusHeures(-2) < d; }))
        << qPrintable(graine.formatJJMMAAAAHHmm()) << " : " << dansLeMois.size() << " résultats dans le mois";
    fermeEtDetruit(f);
}

TEST_F(FenetreRechercheEssai, ModeAstreDescriptionRechercheEtAstreManquant)
{
    FenetreRecherche* f = ouvre(kRechercheAstre);
    EXPECT_FALSE(f->panneauNiveaux->isVisible());
    EXPECT_TRUE(f->panneauAstre->isVisible());
    ASSERT_EQ(f->choixAstre->count(), TablesAstres::kNombre);
    EXPECT_EQ(f->choixAstre->currentIndex(), 0);
    EXPECT_EQ(f->choixAstre->itemData(0).toInt(), 1);
    EXPECT_EQ(f->hierarchieAstre->text(), ctx.astres.reference().fiches(1).Hierarchie);

    // L'Empereur Pourpre (104) : sa fiche et ses groupes, un par ligne.
    f->choixAstre->setCurrentIndex(103);
    const FicheAstre& empereur = ctx.astres.reference().fiches(104);
    EXPECT_EQ(f->hierarchieAstre->text(), empereur.Hierarchie);
    EXPECT_EQ(f->natureAstre->text(), "Faste"); // la table dit « FASTE »
    EXPECT_EQ(f->elementAstre->text(), empereur.Element);
    EXPECT_EQ(f->dispositionAstre->text(), empereur.TYPEDISPO);
    const QVector<int> groupes = GroupesAstre(ctx.groupes, empereur, kDernierGroupe);
    ASSERT_FALSE(groupes.isEmpty());
    EXPECT_EQ(f->groupesAstre->toPlainText().split(QLatin1Char('\n')).size(), groupes.size());
    EXPECT_TRUE(f->groupesAstre->toPlainText().startsWith(ctx.groupes.NomsGroupes(groupes.first())));

    f->casesPalais[0]->setChecked(true);
    f->cliqueValider();
    const QStringList lignes = Lignes(f->listeDates);
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_NE(lignes.first(), QStringLiteral("Pas de solution..."));
    const SelectionRecherche s = f->selection();
    EXPECT_EQ(s.NumAstreRecherche, 104);
    EXPECT_TRUE(s.PalaisOppose);
    EXPECT_FALSE(s.PalaisTrigone);
    EXPECT_EQ(s.phase, 1);
    capture(f, QStringLiteral("recherche-astre.png"));
    EXPECT_EQ(lignes, rechercheDirecte(s));

    // Un nom tapé qui n'est pas celui d'un astre : la description reste, la recherche refuse.
    f->cliqueValider();
    const QString hierarchie = f->hierarchieAstre->text();
    modesDessines.clear();
    f->choixAstre->setEditText(QStringLiteral("Astre inconnu"));
    f->cliqueValider();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("Avertissement"));
    EXPECT_TRUE(modesDessines.empty());
    EXPECT_FALSE(f->etatResultats());
    EXPECT_EQ(f->hierarchieAstre->text(), hierarchie);
    // Retapé en entier, sans égard à la casse : l'astre est choisi de nouveau.
    f->choixAstre->setEditText(f->choixAstre->itemText(103).toUpper());
    EXPECT_EQ(f->selection().NumAstreRecherche, 104);
    fermeEtDetruit(f);
}

TEST_F(FenetreRechercheEssai, FermerPendantLaRechercheLAnnuleEtFermeEnsuite)
{
    const ValeurDate avant =
        ValeurDate(ctx.panneauEtude.DateCalendrier.serie() + ctx.panneauEtude.Heure.heureSeule());
    QPointer<FenetreRecherche> f = ouvre(kRechercheAstre);
    f->choixAstre->setCurrentIndex(103);
    f->casesPalais[0]->setChecked(true);
    f->casesPalais[1]->setChecked(true);
    int passages = 0;
    dialogues.pendant = [&]
    {
        if (++passages == 3)
        {
            EXPECT_FALSE(f->close()); // refusée tant que la recherche tourne
        }
    };
    f->cliqueValider();
    dialogues.pendant = {};
    // La recherche s'est arrêtée à ce passage même, la fenêtre s'est fermée ensuite.
    EXPECT_EQ(passages, 3);
    ASSERT_FALSE(f.isNull());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->trouvees().annulee);
    EXPECT_EQ(f->listeDates->count(), 0);
    // Le panneau d'étude garde la date d'avant la recherche.
    EXPECT_TRUE(datesChoisies.empty());
    EXPECT_EQ(ValeurDate(ctx.panneauEtude.DateCalendrier.serie() + ctx.panneauEtude.Heure.heureSeule())
                  .formatJJMMAAAAHHmm(),
              avant.formatJJMMAAAAHHmm());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

} // namespace
