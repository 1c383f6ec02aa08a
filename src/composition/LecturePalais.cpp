/*
 * Reads reference texts inside one palace of the chart. LisDansPalais gives texte::RendsLecture a
 * judge whose callbacks test each sentence's conditions against the palace and its surroundings
 * and settle axis sentences. In Releve mode every side is kept and noted as an affirmation;
 * otherwise only the side the palace's decision retained survives. DecisionsDuTheme builds those
 * decisions by reading all twelve palaces through the same report evaluators with a scratch state
 * in Releve mode, and caches them under a fingerprint of the chart. OuvreSection and FermeSection
 * bracket a palace section, and ties met there lead to at most one sharing sentence per report.
 */
#include "composition/LecturePalais.h"

#include "chart/astres/PlacementAstres.h"
#include "composition/AspectsSecteur.h"
#include "composition/CodesPalais.h"
#include "composition/Combinaisons.h"
#include "composition/DecisionPalais.h"
#include "composition/ForceGroupes.h"
#include "composition/LectureAnnuelle.h"
#include "drawing/AidesTexte.h"
#include "shared/Journal.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/VueTheme.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QStringTokenizer>

namespace composition
{

namespace
{

using texte::Condition;

// Les palais où regarde une condition, autour de NumPalais.
QVector<int> PalaisDeLaPortee(Condition::Sorte sorte, int NumPalais)
{
    // Face takes rank 1 of PalaisExamines and Autour takes all four ranks. Flanc takes the two
    // neighbours: palace 12 gives 1 and 11, palace 1 gives 2 and 12. Sorts that test no place get
    // an empty list.
    const std::array<int, 4> examines = PalaisExamines(NumPalais);
    switch (sorte)
    {
    case Condition::Sorte::Ici:
        return {NumPalais};
    case Condition::Sorte::Face:
        return {examines[1]};
    case Condition::Sorte::Autour:
        return {examines[0], examines[1], examines[2], examines[3]};
    case Condition::Sorte::Flanc:
        return {NumPalais % 12 + 1, (NumPalais + 10) % 12 + 1};
    default:
        return {};
    }
}

// Les astres de la condition que le thème place où elle regarde. Un texte de période lit aussi les
// copies de l'année (Bélier, Filet, Gardien des Biens, Cheval Céleste), qui portent le numéro de
// l'astre natal : « le Bélier, natal ou de l'année ».
QVector<int> AstresPresents(const VueTheme& ctx, const Condition& c, const SourceTexte& source, int NumPalais)
{
    // Each entry of the condition is appended at most once, however many palaces hold it, which
    // lets ConditionVaut compare the count with the list size for « tous ».
    QVector<int> presents;
    const QVector<int> palais = PalaisDeLaPortee(c.sorte, NumPalais);
    for (int n : c.astres)
        for (int q : palais)
            if (AstreNatalDans(ctx, n, q) ||
                (source.periode() && PortePalais(ctx.palais.TabPalais(q), n, true)))
            {
                presents.append(n);
                break;
            }
    return presents;
}

bool ConditionVaut(const VueTheme& ctx, const SourceTexte& source, int NumPalais, const Condition& c)
{
    bool vrai = true;
    switch (c.sorte)
    {
    case Condition::Sorte::Ici:
    case Condition::Sorte::Face:
    case Condition::Sorte::Autour:
    case Condition::Sorte::Flanc:
    {
        const qsizetype presents = AstresPresents(ctx, c, source, NumPalais).size();
        vrai = c.tous ? presents == c.astres.size() : presents > 0;
        break;
    }
    case Condition::Sorte::Eclat:
    {
        // A group text whose condition names no star takes its degree from the group's brightness
        // sum: 3 above zero, 1 below, 2 at zero. Otherwise DegreAstre judges the named star, or
        // the text's own star, with the year flag set for year texts.
        int degre = 0;
        if (source.sorte == SourceTexte::Sorte::Groupe && c.astreEclat == 0)
            degre = source.brillanceGroupe > 0 ? 3 : source.brillanceGroupe < 0 ? 1 : 2;
        else
            degre = DegreAstre(ctx, c.astreEclat ? c.astreEclat : source.astre, NumPalais,
                               source.sorte == SourceTexte::Sorte::Annee);
        vrai = degre >= c.degreMin && degre <= c.degreMax;
        break;
    }
    case Condition::Sorte::Sexe:
        vrai = ctx.panneauNaissance.Homme == c.homme;
        break;
    case Condition::Sorte::Age:
        // Half-open range: ageMin counts and ageMax does not.
        vrai = ctx.periodes.AgeSouei >= c.ageMin && ctx.periodes.AgeSouei < c.ageMax;
        break;
    case Condition::Sorte::Branche:
        // For this sort the condition's list holds palace numbers, not stars.
        vrai = c.astres.contains(NumPalais);
        break;
    case Condition::Sorte::MajeurBrillant:
    {
        const TypePalais& p = ctx.palais.TabPalais(NumPalais);
        vrai = false;
        // The scan stops at the first empty primary slot, so a palace with no primary star fails.
        for (int i = 1; i <= TypePalais::kLignes && p.AstresPrimaires(i) > 0; ++i)
            vrai = vrai || p.BrillancesPrimaires(i) >= 3;
        break;
    }
    }
    // The negation applies after any sort has been evaluated.
    return c.nie ? !vrai : vrai;
}

// De quoi dépendent les décisions : le thème (astres de chaque palais, barres, palais du Destin, de la
// Maturité et de la décennie), la personne (sexe, année de naissance) et la date d'étude (année, âge).
quint64 EmpreinteDecisions(const VueTheme& ctx)
{
    // Every value is fed as its raw int bytes in a fixed order, and the first eight bytes of the
    // SHA-1 digest become the key. Anything not fed here does not invalidate the cached decisions.
    QCryptographicHash h(QCryptographicHash::Sha1);
    const auto ajoute = [&](int v)
    { h.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v)); };
    for (int q = 1; q <= 12; ++q)
    {
        const TypePalais& p = ctx.palais.TabPalais(q);
        for (int i = 1; i <= TypePalais::kLignes; ++i)
        {
            ajoute(p.AstresPrimaires(i));
            ajoute(p.BrillancesPrimaires(i));
            ajoute(p.AstresSecondaires(i));
            ajoute(p.AnnuelsSecondaires(i));
            ajoute(p.BrillancesSecondaires(i));
            ajoute(p.AstresTertiaires(i));
            ajoute(p.AnnuelsTertiaires(i));
            ajoute(p.BrillancesTertiaires(i));
        }
    }
    for (int v : {ctx.astres.PalaisBarreCoupe, ctx.astres.PalaisBarreNeant, ctx.theme.NumPalaisDestin,
                  ctx.theme.NumPalaisMaturite, ctx.periodes.NumPalaisDecennieCourante, ctx.periodes.AgeSouei,
                  static_cast<int>(ctx.panneauNaissance.Homme), ctx.calendrier.NumTroncAnnee,
                  ctx.calendrier.NumBrancheAnnee, ctx.calendrier.NumElementNatal,
                  ctx.calendrier.NumCycleAnneeEtude, ctx.calendrier.AnneeEtudeChin})
        ajoute(v);
    quint64 e = 0;
    const QByteArray r = h.result();
    std::memcpy(&e, r.constData(), sizeof e);
    return e;
}

int SecteurDuPalais(const VueTheme& ctx, int P)
{
    return (P - ctx.theme.NumPalaisDestin + 12) % 12 + 1;
}

// Tout ce que les rapports peuvent imprimer du palais P, lu pour en relever les affirmations : fiches
// de ses astres de naissance et des barres qui le couvrent, règles de son secteur (et de la Maturité
// quand il la porte), aspects de chaque astre, combinaisons de la période, groupes, lectures des
// copies de l'année qui s'y tiennent.
void RelevePalais(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& brouillon,
                  int P)
{
    // Natal stars are primaries over all lines, secondaries and tertiaries without the yearly
    // flag, and each barre that covers P. Year copies are read separately at the end.
    const TypePalais& palais = ctx.palais.TabPalais(P);
    QVector<int> natals;
    for (int i = 1; i <= TypePalais::kLignes; ++i)
        if (palais.AstresPrimaires(i) > 0)
            natals.append(palais.AstresPrimaires(i));
    for (int i = 1; i <= TypePalais::kLignes; ++i)
    {
        if (palais.AstresSecondaires(i) > 0 && palais.AnnuelsSecondaires(i) == 0)
            natals.append(palais.AstresSecondaires(i));
        if (palais.AstresTertiaires(i) > 0 && palais.AnnuelsTertiaires(i) == 0)
            natals.append(palais.AstresTertiaires(i));
    }
    for (int barre : {kBarreCoupe, kBarreNeant})
        if (AstreNatalDans(ctx, barre, P))
            natals.append(barre);
    for (int n : natals)
        if (n >= 1 && n <= 114)
        {
            const FicheAstreComposition& f = reference.astres(n);
            // Both the description and the metaphysical field of each star's sheet are read. Their
            // rendered text is dropped, because only the noted affirmations matter.
            for (const QString* champ : {&f.Decription, &f.DescMeta})
                LisDansPalais(ctx, reference, brouillon, *champ, {SourceTexte::Sorte::Fiche, n}, P);
        }
    QVector<int> secteurs{SecteurDuPalais(ctx, P)};
    // The Maturity palace is also read as sector 13, in addition to its own sector.
    if (P == ctx.theme.NumPalaisMaturite)
        secteurs.append(13);
    for (int S : secteurs)
    {
        RedigeAspectsSecteur(ctx, reference, brouillon, S, P);
        for (int n : natals)
            TrouveAspectsAstre(ctx, reference, brouillon, QStringLiteral("A") + QString::number(n), S, P);
        EvalueCombinaisons(ctx, reference, brouillon, S, P);
        RedigeForceGroupes(ctx, reference, brouillon, S, P);
    }
    // Only the copies the study year places in P are read, and LectureAnnuelle locates each one
    // again itself.
    for (int n : theme::kAstresAnnuels)
        if (PalaisCopieAnnuelle(ctx, n) == P)
            LectureAnnuelle(ctx, reference, brouillon, n);
}

// Example: 83, 69, 12 give « %83%, %69% et %12% »; one star gives « %83% », and no star gives an
// empty string.
QString ListeAstres(const QVector<int>& astres)
{
    QStringList noms;
    for (int n : astres)
        noms << QStringLiteral("%") + QString::number(n) + QStringLiteral("%");
    if (noms.size() <= 1)
        return noms.join(QString());
    return noms.mid(0, noms.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + noms.last();
}

} // namespace

// TypeAspect 1 to 3 set the sorte and take the star from the first star code in the rule's
// combination. Year texts take numaspect, and type 100 reads the combination as a number. Any
// other type keeps the default sorte with the code-derived star.
SourceTexte SourceRegle(const LigneAspect& regle)
{
    SourceTexte s;
    switch (regle.TypeAspect)
    {
    case 1:
        s.sorte = SourceTexte::Sorte::Secteur;
        break;
    case 2:
        s.sorte = SourceTexte::Sorte::Signification;
        break;
    case 3:
        s.sorte = SourceTexte::Sorte::Combinaison;
        break;
    case kSorteAnnuelle:
        s.sorte = SourceTexte::Sorte::Annee;
        s.astre = regle.numaspect;
        return s;
    case 100:
        s.sorte = SourceTexte::Sorte::Ancetres;
        s.astre = regle.combinaison.toInt();
        return s;
    default:
        break;
    }
    s.astre = AstreDeLaRegle(regle.combinaison);
    return s;
}

QString LisDansPalais(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                      const QString& texte, const SourceTexte& source, int NumPalais)
{
    // Outside 1 to 12 no condition can be placed, so the text only passes through
    // texte::DefaitMarques, without judging.
    if (NumPalais < 1 || NumPalais > 12)
        return texte::DefaitMarques(texte);
    texte::JugeLecture juge;
    juge.vaut = [&](const Condition& c) { return ConditionVaut(ctx, source, NumPalais, c); };
    juge.presents = [&](const Condition& c) { return AstresPresents(ctx, c, source, NumPalais); };
    // While recording, every axis sentence is kept and noted with the text's star and whether it
    // reads a period.
    if (etat.Releve)
        juge.garde = [&](const QString& axe, int cote)
        {
            etat.Affirmations.append({axe, cote, source.astre, source.periode()});
            return true;
        };
    else
    {
        // This lookup may first compute every palace's decisions; the judge then holds this
        // reference for the whole rendering.
        const DecisionPalais& decision = DecisionsDuTheme(ctx, reference, etat).palais(NumPalais);
        juge.garde = [&](const QString& axe, int cote)
        {
            const auto choisi = decision.cotes(source.periode()).constFind(axe);
            if (choisi == decision.cotes(source.periode()).constEnd())
            {
                qCWarning(journal::composition)
                    << "Lecture : l'axe" << axe << "n'a pas de décision au palais" << NumPalais;
                // An axis with no decision is kept and logged rather than silently dropped.
                return true;
            }
            // A tie (0) matches neither side ±1, so both sentences are dropped. When this is the
            // open section's palace, the axis and period are noted once so that FermeSection can
            // explain the tie instead.
            if (*choisi == 0 && etat.PalaisSection == NumPalais &&
                !etat.PartagesTus.contains({axe, source.periode()}))
                etat.PartagesTus.append({axe, source.periode()});
            return *choisi == cote;
        };
    }
    // The journal records only printed sentences, never the recording pass.
    if (etat.Journal && !etat.Releve)
        juge.imprimee = [&](const texte::Phrase& p, const QVector<Condition>& remplies, const QString& rendu)
        {
            etat.Journal->append({NumPalais, etat.PalaisSection, source.astre,
                                  source.sorte == SourceTexte::Sorte::Groupe, p.axe, p.cote, source.periode(),
                                  remplies, rendu});
        };
    return texte::RendsLecture(texte::AnalyseLectureGardee(texte), juge);
}

const DecisionsTheme& DecisionsDuTheme(const VueTheme& ctx, const ReferenceComposition& reference,
                                       EtatComposition& etat)
{
    // Cached decisions are reused only when they were built and the fingerprint still matches; any
    // other call rebuilds all twelve palaces.
    const quint64 empreinte = EmpreinteDecisions(ctx);
    if (etat.decisions.prises && etat.decisions.empreinte == empreinte)
        return etat.decisions;
    etat.decisions = {};
    for (int P = 1; P <= 12; ++P)
    {
        // Un état à part : les évaluateurs y laissent leurs résultats (règles retenues, groupes)
        // sans toucher à ceux que le rapport en cours relit.
        EtatComposition brouillon;
        // Releve must be set before reading. Otherwise the nested LisDansPalais calls would ask
        // for decisions on the scratch state, which has none, and start this rebuild again.
        brouillon.Releve = true;
        RelevePalais(ctx, reference, brouillon, P);
        etat.decisions.palais(P) = DecidePalais(ctx, reference, P, brouillon.Affirmations);
    }
    etat.decisions.prises = true;
    etat.decisions.empreinte = empreinte;
    return etat.decisions;
}

void OuvreRapport(EtatComposition& etat)
{
    etat.PartageDit = false;
}

void OuvreSection(EtatComposition& etat, int NumPalais)
{
    etat.PalaisSection = NumPalais;
    etat.PartagesTus.clear();
}

QString FermeSection(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat)
{
    QString phrase;
    const int P = etat.PalaisSection;
    // Only the first tied axis with a known reference line is written, and only if the report has
    // not written one yet. The section is closed in every case.
    if (!etat.PartageDit && P >= 1 && P <= 12)
        for (const auto& [axe, periode] : etat.PartagesTus)
        {
            const LigneAxe* ligne = reference.trouveAxe(axe);
            const DecisionPalais& decision = DecisionsDuTheme(ctx, reference, etat).palais(P);
            if (ligne == nullptr)
                continue;
            // An axis missing from the weights gives empty sides, so the sentence falls back to
            // the bare answers.
            QString partage = PhrasePartage(ctx, *ligne, decision.poids(periode).value(axe), P);
            phrase = QStringLiteral("{\\par\\fs20 ") + dessin::MarqueNomsAstresRtf(ctx, partage) +
                     QStringLiteral("}\\par ");
            etat.PartageDit = true;
            break;
        }
    etat.PalaisSection = 0;
    etat.PartagesTus.clear();
    return phrase;
}

QString PhrasePartage(const VueTheme& ctx, const LigneAxe& axe, const PoidsAxe& poids, int NumPalais)
{
    // Un côté sans astre nommé vient de textes qui ne parlent au nom d'aucun astre.
    const auto cote = [](const QVector<int>& astres, const QString& reponse)
    {
        return astres.isEmpty()
                   ? reponse
                   : QStringLiteral("par ") + ListeAstres(astres) + QStringLiteral(", ") + reponse;
    };
    QString phrase = QStringLiteral("Sur ") + axe.Libelle +
                     QStringLiteral(", ce palais tire en deux sens, à poids égaux : d'un côté, ") +
                     cote(poids.astresPlus, axe.Plus) + QStringLiteral(" ; de l'autre, ") +
                     cote(poids.astresMoins, axe.Moins) + QStringLiteral(". ");
    // Ce qui fera pencher la balance : la barre de l'âge quand elle couvre le palais, sinon les
    // décennies qui mettent ce palais en avant.
    if (AstreNatalDans(ctx, kBarreCoupe, NumPalais) || AstreNatalDans(ctx, kBarreNeant, NumPalais))
        phrase += QStringLiteral("La barre qui couvre le palais en décide avec l'âge : la %99% retient "
                                 "jusqu'à trente ans, la %105% ensuite.");
    else
        phrase += QStringLiteral("La balance penche du côté des astres que rejoignent la décennie ou "
                                 "l'année qui mettent ce palais en avant.");
    return phrase;
}

int AstreDeLaRegle(const QString& combinaison)
{
    // Returns the first token that NumeroCodeAstre maps to a non-zero number, or 0 when none does.
    for (QStringView jeton : QStringTokenizer(combinaison, u','))
        if (const int n = NumeroCodeAstre(jeton.trimmed()))
            return n;
    return 0;
}

} // namespace composition
