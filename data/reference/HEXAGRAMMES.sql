-- Les 64 hexagrammes du Yi King, numérotés dans la suite traditionnelle du roi Wen.
-- Textes propres au programme, lus par la description d'un hexagramme, la fenêtre du Yi King
-- et l'inspecteur du thème. Ils passent tels quels dans le texte riche : ni barre oblique
-- inverse ni accolade ; un saut de ligne y devient un changement de paragraphe.
--   Nom, comment      nom chinois en pinyin, avec ses tons, et titre français
--   ordre             pourquoi l'hexagramme suit le précédent dans la suite
--   Connexion         sa place face aux autres figures (figure inverse, figure opposée, trigrammes)
--   Jugement          l'oracle attaché à la figure
--   CommentDecision   le commentaire de ce jugement
--   Image             l'image des deux trigrammes et la conduite qu'elle inspire
--   Tk_9, Tk_6        texte du trait k (1 en bas, 6 en haut) : seul le champ de la valeur du trait
--                     est rempli, 9 pour un trait plein, 6 pour un trait brisé ; l'autre reste NULL.
CREATE TABLE HEXAGRAMMES (
    num INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    comment TEXT NOT NULL,
    ordre TEXT,
    Connexion TEXT NOT NULL DEFAULT '',
    Jugement TEXT NOT NULL DEFAULT '',
    CommentDecision TEXT NOT NULL DEFAULT '',
    Image TEXT NOT NULL DEFAULT '',
    T1_6 TEXT,
    T1_9 TEXT,
    T2_6 TEXT,
    T2_9 TEXT,
    T3_6 TEXT,
    T3_9 TEXT,
    T4_6 TEXT,
    T4_9 TEXT,
    T5_6 TEXT,
    T5_9 TEXT,
    T6_6 TEXT,
    T6_9 TEXT
);
INSERT INTO HEXAGRAMMES (num, Nom, comment) VALUES
(1, 'Qián', 'La Force créatrice, le ciel'),
(2, 'Kūn', 'La Terre qui accueille'),
(3, 'Zhūn', 'Les Débuts laborieux'),
(4, 'Méng', 'L''Inexpérience à instruire'),
(5, 'Xū', 'Attendre à propos'),
(6, 'Sòng', 'Le Litige'),
(7, 'Shī', 'La Troupe en campagne'),
(8, 'Bǐ', 'Le Ralliement'),
(9, 'Xiǎo Chù', 'La Petite Retenue'),
(10, 'Lǚ', 'Marcher avec tact'),
(11, 'Tài', 'L''Harmonie féconde'),
(12, 'Pǐ', 'Le Blocage'),
(13, 'Tóng Rén', 'S''unir au grand jour'),
(14, 'Dà Yǒu', 'La Grande Richesse'),
(15, 'Qiān', 'La Modestie'),
(16, 'Yù', 'L''Élan joyeux'),
(17, 'Suí', 'Suivre le mouvement'),
(18, 'Gǔ', 'Remédier à ce qui s''est corrompu'),
(19, 'Lín', 'S''approcher pour veiller'),
(20, 'Guān', 'Observer et se laisser voir'),
(21, 'Shì Kè', 'Croquer ce qui fait obstacle'),
(22, 'Bì', 'L''Ornement'),
(23, 'Bō', 'L''Effritement'),
(24, 'Fù', 'Le Retour de la lumière'),
(25, 'Wú Wàng', 'Sans arrière-pensée'),
(26, 'Dà Chù', 'La Grande Réserve'),
(27, 'Yí', 'Les Mâchoires, se nourrir'),
(28, 'Dà Guò', 'La Poutre qui ploie'),
(29, 'Kǎn', 'L''Abîme redoublé, l''eau'),
(30, 'Lí', 'La Clarté, le feu'),
(31, 'Xián', 'L''Attrait mutuel'),
(32, 'Héng', 'La Constance'),
(33, 'Dùn', 'Se retirer à temps'),
(34, 'Dà Zhuàng', 'La Vigueur à maîtriser'),
(35, 'Jìn', 'L''Avancée au grand jour'),
(36, 'Míng Yí', 'La Lumière blessée'),
(37, 'Jiā Rén', 'Les Gens de la maison'),
(38, 'Kuí', 'Les Regards divergents'),
(39, 'Jiǎn', 'Le Pas entravé'),
(40, 'Xiè', 'Le Dénouement'),
(41, 'Sǔn', 'Réduire à propos'),
(42, 'Yì', 'L''Accroissement'),
(43, 'Guài', 'La Décision tranchée'),
(44, 'Gòu', 'La Rencontre imprévue'),
(45, 'Cuì', 'La Foule réunie'),
(46, 'Shēng', 'L''Ascension'),
(47, 'Kùn', 'La Détresse'),
(48, 'Jǐng', 'Le Puits du village'),
(49, 'Gé', 'La Mue'),
(50, 'Dǐng', 'Le Chaudron rituel'),
(51, 'Zhèn', 'Le Choc, le tonnerre'),
(52, 'Gèn', 'L''Arrêt, la montagne'),
(53, 'Jiàn', 'L''Avancée graduelle'),
(54, 'Guī Mèi', 'La Cadette qui se marie'),
(55, 'Fēng', 'La Plénitude'),
(56, 'Lǚ', 'L''Étranger de passage'),
(57, 'Xùn', 'La Pénétration douce, le vent'),
(58, 'Duì', 'La Joie partagée, le lac'),
(59, 'Huàn', 'Dissiper ce qui se fige'),
(60, 'Jié', 'La Juste Mesure'),
(61, 'Zhōng Fú', 'La Confiance du cœur'),
(62, 'Xiǎo Guò', 'Le Petit Dépassement'),
(63, 'Jì Jì', 'Le Gué franchi'),
(64, 'Wèi Jì', 'Le Gué pas encore franchi');

-- 1 : traits, du bas vers le haut, 9 9 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne précède cette figure : elle est le premier souffle, la poussée qui met le monde en marche. Le livre s''ouvre sur elle parce que toute réalité commence par un acte, et c''est la Terre qui accueille, juste après, qui donnera un corps à cet acte.',
    Connexion = 'Retournée de haut en bas, la figure reste identique à elle-même, et ses six traits changés donnent la Terre qui accueille, sa compagne. Le trigramme du ciel y est doublé : aucune part de souplesse ne vient tempérer la fermeté. C''est pourquoi elle sert de mesure aux autres figures, qui dosent chacune à leur façon le plein et le brisé.',
    Jugement = 'Les quatre mots du texte ancien disent l''origine, la libre circulation, le profit et la rectitude. Le consultant y lit la promesse d''un projet qui peut naître, se développer, porter ses fruits et durer, pour peu qu''il soit droit dès le départ. La réponse est franchement favorable, mais elle engage : elle suppose une volonté qui ne fléchit pas.',
    CommentDecision = 'Le commentaire ancien célèbre l''origine grâce à laquelle tous les êtres commencent, les nuages qui passent, la pluie qui se répand, chaque chose qui prend forme. Le sage, dit-il, monte les six traits comme on attelle six dragons pour parcourir le ciel : chacun est un moment propre. Cette figure demande donc moins « faut-il agir ? » que « quel est le moment de l''action, et quelle forme lui convient ? ».',
    Image = 'Le ciel sur le ciel : une course céleste qui ne s''arrête jamais. L''homme de bien en tire une règle de vie, se fortifier lui-même sans relâche. Le mot ancien désigne la vigueur d''un corps en bonne santé : entraînement physique, travail régulier, étude quotidienne sont les formes concrètes de cette force.',
    T1_9 = 'Dragon immergé : ne pas agir. Le premier trait plein est la force au ras du sol, sans place ni correspondant qui l''appelle. Un étudiant, un créateur d''entreprise qui n''a pas encore de clients, un talent qui se cherche : c''est la saison de l''apprentissage discret, pas celle de la démonstration.',
    T2_9 = 'On aperçoit le dragon dans les champs ; voir le grand homme est profitable. Au centre du trigramme inférieur, la force se montre pour la première fois au grand jour, sans titre encore. Le moment est venu de se présenter à un mentor, un recruteur ou un éditeur : celui qui a déjà de l''autorité saura reconnaître ce qui émerge.',
    T3_9 = 'Tout le jour l''homme de bien s''active, et le soir il reste sur ses gardes, comme devant un danger ; ainsi il échappe au blâme. Ce trait occupe le sommet du trigramme d''en bas, à la frontière du monde d''en haut : ni tout à fait subalterne, ni encore dirigeant. Promotion récente, intérim, responsabilité sans titre : le soir, relisez la journée et corrigez ce qui a dérapé.',
    T4_9 = 'Il arrive qu''il bondisse, puis retombe dans l''abîme ; pas de faute. Passé dans le trigramme supérieur, le trait hésite entre l''envol et le retour au fond des eaux. Changer de carrière, se présenter à une élection, quitter un poste stable : aucune option n''est coupable, à condition de choisir d''après sa vocation.',
    T5_9 = 'Voici le dragon en plein vol dans le ciel ; voir le grand homme est profitable. Cinquième rang, central, ferme à une place ferme : la position du souverain, la plus heureuse de la figure. Le grand homme que l''on rencontre est maintenant un égal ; les alliances conclues à ce niveau démultiplient l''œuvre.',
    T6_9 = 'Un dragon arrogant connaîtra le regret. Le sixième trait dépasse la place du souverain : il n''a plus de fonction et plus personne au-dessus de lui. Le fondateur qui ne passe pas la main, le champion qui ne sait pas s''arrêter, voilà ce qu''il décrit ; qui prépare sa succession s''épargne la chute.'
WHERE num = 1;

-- 2 : traits, du bas vers le haut, 6 6 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Au premier souffle répond le sol qui le reçoit. Sans la Terre qui accueille, la Force créatrice resterait une intention sans suite ; les deux figures ensemble forment le seuil du livre, et les êtres pourront naître dès la suivante.',
    Connexion = 'Six traits brisés, la terre posée sur la terre. Elle est l''opposée exacte de la Force créatrice et, comme elle, reste la même une fois retournée. Rien de passif pourtant dans ce vide apparent : c''est l''espace qui permet à toute chose de recevoir une forme.',
    Jugement = 'Grande réussite, avec l''endurance d''une jument. Qui prend les devants s''égare ; qui suit trouve son maître et son chemin. Des amis se gagnent au sud-ouest, il faut en laisser au nord-est, et une persévérance paisible est heureuse. Le consultant gagne ici à seconder plutôt qu''à diriger.',
    CommentDecision = 'Le commentaire ancien rapproche la jument de la terre : même espèce, même endurance, même absence de limites. Le sud-ouest est, dans l''ordre des trigrammes, le côté des filles et de la mère, le semblable ; le nord-est celui des fils, le différent. Rester parmi ses pareils réconforte, mais l''œuvre s''accomplit en allant vers l''autre, d''où le bonheur final annoncé.',
    Image = 'Le relief de la terre est doux et vaste, il porte toute chose. L''homme de bien, à son exemple, porte les êtres par la richesse de sa vertu. Le mot chinois de l''image désigne l''épaisseur, la densité du sol : une personne dense, lente à s''émouvoir, sur laquelle on peut s''appuyer.',
    T1_6 = 'Sous les pas, la gelée blanche ; la glace dure viendra. Le premier brisé est la première trace de l''ombre qui monte, à peine visible. Une petite dette qui s''installe, une remarque blessante qui se répète, un symptôme léger : le texte invite à y voir un commencement et non un incident.',
    T2_6 = 'Rectiligne, carré, vaste. Sans avoir besoin de s''exercer, tout réussit. Le deuxième trait, souple, central et à sa place, est le cœur de la figure, la terre dans sa pureté. On le tire lorsque la tâche correspond si bien à la personne que la méthode vient d''elle-même : infirmière née, jardinier, artisan dans son élément.',
    T3_6 = 'Garder ses talents enclos permet de persévérer. Au service d''un roi, on ne cherche pas à briller mais à mener l''affaire à terme. Ce brisé, à une place ferme, possède plus qu''il ne montre. Collaborateur, prête-plume, second d''un chef : le travail bien fait suffit, le nom viendra plus tard.',
    T4_6 = 'Le sac est noué : ni blâme ni louange. Le quatrième trait touche au rang du souverain sans en avoir la confiance, position exposée. Négociations confidentielles, climat politique tendu, rumeurs au bureau : on garde ses opinions et ses projets dans le sac jusqu''à ce que l''air s''éclaircisse.',
    T5_6 = 'Une jupe jaune, grande chance. Dans l''habit chinois ancien, la jupe était le vêtement du bas, sous la tunique : la couleur du centre y est présente sans être exhibée. Souple au rang du souverain, ce trait gouverne par la délicatesse ; une autorité sans insignes, une compétence que l''on découvre à l''usage.',
    T6_6 = 'Combat de dragons dans la campagne ; leur sang coule, noir et jaune. Au sixième rang, le brisé a poussé sa logique jusqu''au bout et se prend pour le ciel : la terre se dresse contre le ciel, et tous deux saignent. Quand un second veut évincer le premier, personne ne sort indemne de la rivalité ; revenez au partage des tâches tant qu''il en est temps.'
WHERE num = 2;

-- 3 : traits, du bas vers le haut, 9 6 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une fois posés le haut et le bas, il faut que l''entre-deux se peuple. Or tout ce qui vient au monde commence par forcer un passage : la graine fend sa coque, l''enfant franchit la naissance. Ainsi viennent les Débuts laborieux.',
    Connexion = 'Le tonnerre en bas, l''eau en haut : un élan qui se heurte au péril. Retournée, la figure devient l''Inexpérience à instruire ; ses six traits changés donnent le Chaudron rituel, où ce qui a pris forme trouve enfin son usage. Le caractère chinois montre une jeune pousse qui se tord pour sortir de terre.',
    Jugement = 'Origine, passage, profit, rectitude : les quatre mots de la force créatrice reviennent, mais à l''état de promesse. Il ne faut pas chercher à aller quelque part ; il est utile d''installer des chefs. Le consultant se trouve au début d''une entreprise dont l''issue peut être belle, à condition de poser d''abord des fondations et de s''entourer.',
    CommentDecision = 'Le commentaire dit que le ferme et le souple commencent à s''unir et que la difficulté naît de cette union même. Le tonnerre, en bas, se meut au sein de l''eau, en haut : on agit dans le danger. Le ciel crée au milieu du chaos et de l''obscurité, et il convient alors de désigner des responsables plutôt que de rester au repos : c''est la méthode du fondateur.',
    Image = 'Nuages et tonnerre. L''homme de bien démêle et ordonne. L''expression chinoise vient du travail de la soie, où l''on sépare les fils avant de les organiser. Pour le consultant, c''est l''heure des organigrammes, des plannings, des premiers statuts.',
    T1_9 = 'Hésitation, on tourne sur place. Rester ferme sur sa position est favorable, et il convient de désigner des aides. Ce trait plein, maître du tonnerre, porte toute l''énergie du début mais se trouve sous trois brisés. Fondateur d''une association ou d''une petite entreprise, il gagne à partager tôt les responsabilités au lieu de piétiner seul.',
    T2_6 = 'Les difficultés s''accumulent, les cavaliers font halte. Celui qui s''approche n''est pas un brigand mais un prétendant. La jeune fille reste fidèle et refuse de s''engager ; dix années passeront avant qu''elle accepte. Pressé par le trait fort du bas, ce brisé central attend celui du cinquième rang, son vrai partenaire : une proposition flatteuse peut être refusée quand on sait à qui l''on est promis.',
    T3_6 = 'Chasser le cerf sans guide forestier, c''est seulement s''égarer dans le bois. L''homme avisé flaire le danger et préfère renoncer ; avancer quand même mène à l''humiliation. Ce brisé à une place forte n''a aucun correspondant en haut : personne pour lui montrer le chemin. Placement alléchant, terrain inconnu, projet sans conseiller : laissez filer la bête.',
    T4_6 = 'Cavaliers immobiles, on part chercher l''alliance. Aller de l''avant est heureux, et tout devient favorable. Ce brisé répond au trait plein du bas, l''énergie neuve qui lui manque. Une personne expérimentée mais sans élan s''associe à un débutant plein d''ardeur : chacun apporte ce que l''autre n''a pas.',
    T5_9 = 'La graisse reste bloquée, les bienfaits ne se répandent pas. Persévérer dans les petites choses porte chance ; dans les grandes, c''est funeste. Ce trait plein gouverne, mais il est pris au milieu de l''eau, entouré de brisés. Un nouveau dirigeant sans relais, un budget gelé : commencez par des gestes modestes qui créent la confiance.',
    T6_6 = 'Chevaux arrêtés, larmes de sang qui coulent. Au sommet du péril, ce brisé n''a plus d''élan ni de soutien. Le découragement est compréhensible, mais le trait annonce la fin des Débuts laborieux : la figure suivante ouvre la voie de l''apprentissage, et c''est vers elle qu''il faut se tourner.'
WHERE num = 3;

-- 4 : traits, du bas vers le haut, 6 9 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le nouveau-né n''y voit pas encore clair ; un voile couvre son regard. Les Débuts laborieux ont produit des êtres qu''il faut maintenant éduquer : voici l''Inexpérience à instruire.',
    Connexion = 'L''eau, danger, est enfermée sous la montagne, immobilité : on ne voit pas l''issue. La figure est les Débuts laborieux retournés ; changée trait pour trait, elle devient la Mue, où l''ignorance laisse place au renouvellement. Le caractère évoque une plante grimpante qui recouvre, l''esprit encore voilé.',
    Jugement = 'Succès. Ce n''est pas moi qui cherche le jeune ignorant, c''est lui qui me cherche. Au premier tirage je réponds ; au deuxième ou au troisième, c''est une offense, et je ne réponds plus. La persévérance est profitable. Que le consultant interroge un professeur, un médecin ou cet oracle, la qualité de la réponse dépend du sérieux de la question.',
    CommentDecision = 'Le commentaire voit sous la montagne un danger, et devant ce danger un arrêt : voilà l''ignorance. Le cinquième trait, brisé, vient chercher le deuxième, plein : c''est l''élève qui va vers le maître, quel que soit son rang. Former la droiture dès l''enfance, conclut le texte, est l''œuvre même du sage.',
    Image = 'Au pied de la montagne une source jaillit. L''homme de bien, par la fermeté de ses actes, nourrit sa vertu. Le filet d''eau naissant est fragile mais décidé ; celui qui apprend doit joindre l''humilité de la source à la résolution de ses actes, sans s''en remettre à la seule théorie.',
    T1_6 = 'Pour dissiper l''ignorance, il est bon d''appliquer une discipline et de retirer les entraves. Aller au-delà serait regrettable. Ce brisé au bas de la figure est l''élève tout neuf. Horaires fixes, exercices de base, quelques interdits : le cadre sert à libérer, et se relâche dès que l''habitude est prise.',
    T2_9 = 'Envelopper les ignorants, c''est heureux ; recevoir une épouse, heureux ; le fils tient la maison. Ce trait plein, seul entre des brisés, est le maître de la figure : on vient à lui de partout. Un formateur, un chef de service ou un parent reconnaîtra ici son rôle : être la ressource que l''on consulte, sans se lasser de la lenteur des autres.',
    T3_6 = 'Ne prends pas cette jeune femme : elle voit un homme d''or et ne se possède plus. Rien n''est favorable. Ce brisé à une place forte se jette vers le trait plein du deuxième rang, le plus proche, au lieu d''attendre son correspondant. Dans un recrutement, un mariage, une association : qui se donne au premier venu parce qu''il brille ne fera pas un partenaire fiable.',
    T4_6 = 'Ignorance qui s''enferme. Humiliation. Ce brisé est entouré de brisés, loin des deux seuls traits pleins qui pourraient l''instruire. Un élève qui décroche, une personne qui s''isole dans ses certitudes : c''est l''échec qui servira de maître, à moins qu''on ne vienne le chercher.',
    T5_6 = 'Ignorance d''enfant : heureuse. Au rang du souverain, ce brisé répond au maître du deuxième trait : le puissant qui accepte d''apprendre. Un dirigeant qui interroge ses équipes, un parent qui se laisse enseigner par ses enfants : la naïveté assumée est ici une force.',
    T6_9 = 'Frapper l''ignorant. Se conduire en brigand n''est pas profitable ; repousser les brigands l''est. Ce trait plein, au sommet de la montagne, est la limite posée à l''obstination. Sanctionner un enfant, un salarié ou soi-même ne se justifie que pour protéger d''un tort ; la colère qui punit pour punir fait de l''éducateur un agresseur.'
WHERE num = 4;

-- 5 : traits, du bas vers le haut, 9 9 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'L''être encore tendre réclame sa subsistance, et celle-ci vient à son rythme, comme la pluie. Après l''Inexpérience à instruire, le temps est donc d''Attendre à propos, en préparant de quoi accueillir ce qui viendra.',
    Connexion = 'Le ciel, force, est en bas ; l''eau, péril, au-dessus. La force sait qu''un danger la sépare de son but et ne s''y jette pas. Retournée, la figure donne le Litige, où la même tension éclate en querelle ; ses traits tous changés donnent l''Avancée au grand jour.',
    Jugement = 'Si l''on est sincère, la lumière et le succès viennent ; la persévérance est heureuse, et il est avantageux de traverser la grande rivière. Attendre n''est pas renoncer : c''est rester prêt. Le consultant qui garde confiance sans se ronger pourra, le moment venu, entreprendre même un passage risqué.',
    CommentDecision = 'Le caractère chinois montre la pluie au-dessus du ciel : un nuage qui se forme et dont on espère l''averse. Le commentaire rappelle qu''attendre avec fermeté n''est pas tomber dans le danger : le juste sens du moment protège. Le cinquième trait, plein au cœur de l''eau, se tient au rang qui lui revient, et c''est ce qui fait réussir la traversée finale.',
    Image = 'Les nuages montent au ciel. L''homme de bien, en attendant, mange, boit et se réjouit paisiblement. Loin d''être un laisser-aller, ce repas tranquille est une stratégie : on reste en bonne santé et de bonne humeur pour être en pleine forme quand la pluie tombera.',
    T1_9 = 'Attendre dans la prairie, loin encore du danger. Il convient de garder ses habitudes ; aucune faute. La tentation serait de tout bouleverser par anticipation : changer de poste, de maison, de plan. Rien ne l''exige encore.',
    T2_9 = 'Sur le sable de la berge, l''attente se poursuit. Quelques paroles désobligeantes circulent, mais à la fin tout tourne bien. Le deuxième trait, plein et central, garde son assiette malgré l''approche de l''eau. Dans une équipe où l''on s''impatiente, où chacun commente les retards, celui qui reste posé finit par avoir raison.',
    T3_9 = 'Attendre dans la boue, c''est attirer les brigands. Dernier trait du ciel, tout contre le trigramme de l''eau, il s''est avancé jusqu''au bord du danger. Une démission annoncée trop tôt, un achat fait avant l''accord de la banque : c''est soi-même qui a ouvert la porte à l''adversité ; le prochain geste doit être de prudence.',
    T4_6 = 'Attendre dans le sang ; sortir de la caverne. Ce brisé au bas du trigramme de l''eau touche au cœur du péril. Sa souplesse le sauve : plutôt que de se débattre, il écoute, il obéit aux circonstances, et une porte finit par s''ouvrir.',
    T5_9 = 'Une attente devant le vin et la nourriture ; la persévérance est heureuse. Ce trait ferme et central gouverne la figure : c''est le festin d''un maître de maison sûr de lui au milieu de l''épreuve. Recevoir, partager un repas, entretenir les liens pendant que l''affaire mûrit : l''attente devient hospitalité.',
    T6_6 = 'On entre dans la caverne, et voici trois hôtes inattendus. Qu''on les honore, et tout finira bien. Les trois traits pleins du ciel, restés en bas, montent enfin vers ce brisé du sommet. Un soutien arrive d''où on ne l''attendait pas, parfois sous une forme peu engageante ; l''accueillir avec égards, c''est ce qui dénoue l''attente.'
WHERE num = 5;

-- 6 : traits, du bas vers le haut, 6 9 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Boire et manger se font à plusieurs, et chacun estime sa part trop petite. Une fois passée l''attente, la question des ressources divise les êtres : ainsi s''ouvre le Litige.',
    Connexion = 'Ciel tourné vers le haut, eau qui coule vers le bas : deux mouvements qui divergent, image même du désaccord. La figure renverse Attendre à propos ; tous ses traits changés donnent la Lumière blessée. En haut, une force rigide ; en bas, un danger sournois : les conditions exactes d''un procès.',
    Jugement = 'On a raison, mais on se heurte à un barrage ; rester sur ses gardes et s''arrêter à mi-chemin porte chance, aller jusqu''au bout est funeste. Il est utile de voir le grand homme, et il ne l''est pas de traverser la grande rivière. Contentieux, divorce, dispute d''héritage : l''oracle conseille la médiation et le compromis, et interdit d''ouvrir en même temps un nouveau front.',
    CommentDecision = 'Le commentaire résume la figure d''une formule : fort en haut, dangereux en bas ; qui est dangereux et fort entre en procès. Le litige ne peut jamais être accompli jusqu''au bout sans dommage. Celui qui porte l''affaire devant le grand homme respecte le centre et la justice ; celui qui s''entête à franchir la rivière en plein conflit tombe dans l''abîme.',
    Image = 'Le ciel et l''eau vont en sens contraires. L''homme de bien, dans tout ce qu''il entreprend, réfléchit dès le départ. Avant de signer, d''emménager ensemble ou de s''associer, prendre le temps de discuter des cas difficiles, de l''argent et de la sortie, c''est ce qui évite de plaider plus tard.',
    T1_6 = 'Ne pas prolonger l''affaire. Il y a un peu de médisance, mais la fin est heureuse. Ce brisé, faible et au bas de l''échelle, n''a pas les moyens d''un long combat. Une réclamation à un voisin, une querelle de bureau : dire son fait une fois, puis passer à autre chose.',
    T2_9 = 'Incapable de gagner le procès, on rentre chez soi et l''on se retire. Les gens de son bourg, trois cents foyers, échappent au malheur. Ce trait plein, au cœur de l''eau, affronte le cinquième, plein lui aussi et mieux placé. Face à un plus puissant, le retrait rapide épargne un désastre aux siens.',
    T3_6 = 'Se nourrir de l''ancienne vertu ; la persévérance est dangereuse, mais la fin est heureuse. Si l''on sert un roi, ne pas chercher à achever l''œuvre en son nom. Ce brisé, entre deux traits pleins qui se disputent, se tient à ce qu''il a reçu de ses pères ou de son travail passé. Sa sécurité vient de ne rien revendiquer de plus.',
    T4_9 = 'On ne peut plaider, on revient, on se soumet à l''ordre et l''on change d''attitude. Une tranquille persévérance est heureuse. Ce trait plein veut attaquer le brisé du bas, plus faible, puis se ravise. Renoncer à une procédure que l''on pourrait gagner, par sens de l''équité, rend la paix intérieure.',
    T5_9 = 'Plaider devant un juge juste : grande chance. Le cinquième trait, plein et central, est l''arbitre lui-même. Médiation, prud''hommes, conseil de famille : si vous portez l''affaire devant une instance impartiale, elle sera tranchée au mieux.',
    T6_9 = 'Même si l''on reçoit une ceinture de cuir en récompense, avant la fin de la matinée on l''aura retirée trois fois. Au sommet du ciel, ce trait plein a gagné par l''obstination. Un héritage arraché au tribunal, un poste obtenu en éliminant un rival : le titre acquis ainsi sera contesté sans fin.'
WHERE num = 6;

-- 7 : traits, du bas vers le haut, 6 9 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un litige qui s''envenime finit par mettre des foules en mouvement. Quand la querelle dépasse les individus, on lève des hommes : la Troupe en campagne suit le Litige.',
    Connexion = 'L''eau cachée sous la terre, comme la nappe souterraine : une force nombreuse qui reste invisible en temps de paix. Un seul trait plein, au centre du trigramme d''en bas, commande cinq traits brisés. Retournée, la figure devient le Ralliement ; changée entièrement, elle donne S''unir au grand jour.',
    Jugement = 'Persévérance ; un homme d''expérience apporte la chance, sans faute. Une troupe ne vaut que par son chef et par la justesse de sa cause. Le consultant qui doit mener un groupe ou une action collective réussira s''il s''appuie sur une personne mûre et respectée, plutôt que sur l''enthousiasme des novices.',
    CommentDecision = 'Le mot chinois désigne à la fois l''armée et le maître qui l''encadre. Le commentaire dit que le ferme, central, reçoit une réponse d''en haut ; qu''on marche dans le danger avec docilité. Avec cela, on peut faire souffrir le monde et pourtant le peuple suit : le texte reconnaît le coût de toute guerre et ne l''accepte que pour une cause juste.',
    Image = 'Sous la terre, l''eau se rassemble. L''homme de bien accueille le peuple et entretient les multitudes. La puissance d''une communauté se prépare en temps calme : par la générosité et la bonne administration, on s''assure des soutiens prêts à se lever le jour venu.',
    T1_6 = 'Les troupes partent en bon ordre ; sans discipline, malheur. Ce trait brisé, tout en bas, est le premier soldat qui franchit la porte du camp. Pour un projet d''équipe, le premier jour fixe le ton : horaires, responsabilités, objectif écrit.',
    T2_9 = 'Au milieu de la troupe ; chance, aucune faute. Le roi lui confère par trois fois sa mission. C''est l''unique trait plein, central, le général : le cinquième, souple, lui délègue le commandement. Cadre de terrain soutenu par sa direction, il peut décider vite et bien.',
    T3_6 = 'Peut-être la troupe ramène-t-elle des cadavres sur les chariots : infortune. Le troisième trait, souple à une place ferme, en haut du trigramme inférieur, prétend commander sans en avoir la carrure. Un comité sans président, un projet où chacun tire de son côté : l''expédition revient en deuil ; il faut un seul responsable.',
    T4_6 = 'La troupe se retire et campe ; aucune faute. Ce brisé à une place souple connaît ses limites. Abandonner une offre commerciale, retirer une candidature, différer un chantier : un repli ordonné n''est pas une défaite, c''est une tactique.',
    T5_6 = 'Du gibier dans le champ : il est utile de s''en saisir, et il n''y a pas de faute. Que l''aîné mène la troupe ; si le cadet la conduit, on ramène des morts, et la persévérance même est funeste. Le souverain, souple, répond au général du deuxième rang. Face à une intrusion ou une concurrence déloyale, riposter est légitime ; encore faut-il choisir un seul chef expérimenté et ne pas multiplier les commandements.',
    T6_6 = 'Le grand prince donne ses ordres, fonde des États, attribue des fiefs ; qu''on n''emploie pas les hommes de peu. La campagne s''achève au sommet de la figure. Primes, promotions, nouvelles fonctions : la reconnaissance se donne à tous, mais les postes de confiance vont à ceux qui ont montré l''étoffe d''un chef.'
WHERE num = 7;

-- 8 : traits, du bas vers le haut, 6 6 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une troupe nombreuse ne tient que par ce qui la relie. Après la Troupe en campagne vient le Ralliement, où les êtres se rapprochent et reconnaissent un centre commun.',
    Connexion = 'L''eau répandue sur la terre épouse chaque pli du sol. Le trait plein du cinquième rang est la seule force de la figure, et les cinq autres se tournent vers lui comme des vassaux vers leur seigneur. Retournée, elle redonne la Troupe en campagne ; tous ses traits changés donnent la Grande Richesse.',
    Jugement = 'Heureux. Consultez de nouveau l''oracle pour savoir si vous avez la grandeur, la constance et la persévérance voulues ; alors il n''y a pas de faute. Ceux qui hésitent arrivent de tous côtés ; qui vient trop tard connaîtra l''infortune. Une fédération qui se forme, un mariage, une coalition : le lien se noue à une heure précise.',
    CommentDecision = 'Le commentaire appelle cette figure l''aide mutuelle : ceux d''en bas se soumettent de bon gré. Le cinquième trait, ferme et central, a en lui la grandeur, la durée et la rectitude qui justifient qu''on se rallie à lui. Les hésitants viennent parce que le haut et le bas se répondent ; le retardataire se retrouve au bout du chemin, sans personne.',
    Image = 'Sur la terre, il y a l''eau. Les anciens rois y voyaient le modèle de leur gouvernement : ils fondaient des États et entretenaient des liens étroits avec les seigneurs. Le réseau d''un consultant, famille, amis, clients, se gère de la même façon : chacun avec sa place, et des visites régulières.',
    T1_6 = 'S''attacher à lui avec sincérité, sans faute. Une confiance qui remplit la jarre de terre cuite finit par attirer d''autres bonheurs. Au plus bas, ce brisé n''a pas de lien direct avec le cinquième trait ; seule sa bonne foi peut franchir la distance. Une lettre de candidature sans artifice, un premier rendez-vous où l''on se montre tel qu''on est : la jarre simple vaut mieux qu''un vase doré.',
    T2_6 = 'L''union vient de l''intérieur ; la persévérance est heureuse. Le deuxième trait, souple et central, répond exactement au cinquième : un accord de fond entre celui qui sert et celui qui dirige. Dans une embauche, une amitié ou une association, ce trait dit que l''on est choisi pour ce que l''on est, sans avoir à jouer un rôle.',
    T3_6 = 'On s''unit à des gens qui ne conviennent pas. Ce brisé est entouré de brisés, et son correspondant du sixième rang est lui-même sans tête. Un cercle d''amis qui tire vers le bas, un associé douteux : gardez la courtoisie, refusez l''intimité et les engagements.',
    T4_6 = 'Le lien se noue vers l''extérieur ; la persévérance est heureuse. Ce brisé juste sous le cinquième trait regarde vers le haut au lieu de chercher un appui en bas. Servir franchement un dirigeant compétent, c''est ici la fidélité juste.',
    T5_9 = 'Un ralliement qui se manifeste. Le roi chasse en rabattant le gibier de trois côtés seulement et laisse fuir celui qui part devant ; les gens de son bourg n''ont pas besoin d''avertissement. Heureux. La chasse royale laisse un côté libre : le chef qui ne retient personne de force n''a pas besoin de surveiller les siens.',
    T6_6 = 'S''unir sans avoir de tête ; malheur. Ce brisé du sommet est passé au-dessus du seul trait fort sans s''y rattacher. Rejoindre un mouvement une fois qu''il est constitué, sans en partager le fondement, laisse sur le seuil ; mieux vaut le reconnaître que s''y accrocher.'
WHERE num = 8;

-- 9 : traits, du bas vers le haut, 9 9 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Les êtres rapprochés par le Ralliement commencent à mettre en commun ce qu''ils ont. Ce qui s''amasse ainsi reste d''abord modeste : une force douce retient et accumule peu à peu. C''est la Petite Retenue.',
    Connexion = 'Le vent passe au-dessus du ciel : une brise retient un instant la force qui monte, sans pouvoir l''arrêter. Un seul trait brisé, au quatrième rang, tient en respect cinq traits pleins. Retournée, la figure devient Marcher avec tact ; tous ses traits changés donnent l''Élan joyeux.',
    Jugement = 'Succès. Des nuages épais, pas de pluie, qui viennent de notre banlieue de l''ouest. Pour la tradition, ce sont les nuages du pays de Zhou, à l''ouest, quand le roi Wen attendait encore son heure sous un souverain tyrannique. Projet en attente de financement, relation qui ne se déclare pas : tout se prépare, rien n''est encore tombé.',
    CommentDecision = 'Le commentaire ancien explique que le souple a obtenu la place qui lui convient et que le haut et le bas lui répondent : c''est de là que vient le nom de la figure. La fermeté est au centre de chaque trigramme, et la volonté peut donc s''exercer. Mais la pluie ne tombe pas, parce que l''élan continue de monter : l''œuvre n''est pas encore accomplie.',
    Image = 'Le vent souffle sur le ciel. L''homme de bien affine la forme extérieure de sa vertu. Le vent ne retient le ciel qu''un instant, et c''est le temps des finitions : relire un texte, réviser un budget, améliorer un geste de métier en attendant la grande occasion.',
    T1_9 = 'Revenir à sa propre voie : quelle faute y aurait-il ? Heureux. Ce trait plein, au bas du ciel, est retenu par le brisé du quatrième rang, son correspondant. Une demande de mutation refusée, un projet reporté : reprendre tranquillement son activité habituelle, sans ressentiment, est la bonne réponse.',
    T2_9 = 'On se laisse entraîner à revenir ; heureux. Central, ce trait plein suit l''exemple de celui du bas. Quand un collègue de même rang renonce à une revendication, l''imiter plutôt que de rester seul en première ligne préserve l''essentiel.',
    T3_9 = 'Les rayons se détachent des roues du chariot ; mari et femme détournent les yeux. Trait plein juste sous le brisé qui retient toute la figure, il se heurte à lui de plein fouet. Dans un couple ou une association, quand l''un fonce et que l''autre freine, c''est le véhicule commun qui casse.',
    T4_6 = 'Avec sincérité, le sang s''écarte et la crainte s''en va ; aucune faute. Seul brisé de la figure, il porte la charge de retenir tous les pleins. Un médiateur, un conseiller qui doit dire non à plus puissant que lui : sa seule arme est une loyauté que personne ne peut soupçonner.',
    T5_9 = 'Une confiance qui unit les êtres ; riche, on partage avec son voisin. Le souverain, plein et central, s''appuie sur le brisé du quatrième rang au lieu de l''écraser. Une prospérité partagée avec ses voisins, ses associés ou sa famille devient une solidarité qui protège chacun.',
    T6_9 = 'La pluie est venue, on s''est arrêté ; la vertu accumulée porte ses fruits. Mais pour la femme, persévérer est dangereux ; la lune est presque pleine, et si l''homme de bien se met en marche, malheur. Au sommet du vent, la retenue a porté son fruit. Celui qui a contenu doit maintenant relâcher son emprise, et celui qui a été contenu doit attendre avant de repartir.'
WHERE num = 9;

-- 10 : traits, du bas vers le haut, 9 9 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand les biens ont commencé à s''amasser, il faut des usages pour en régler le partage. La Petite Retenue appelle donc Marcher avec tact, c''est-à-dire la conduite réglée.',
    Connexion = 'Le ciel en haut, le lac en bas : l''ordre naturel de ce qui est élevé et de ce qui est humble. Le trait brisé du troisième rang est le seul souple, entouré de force : il marche parmi les puissants. Retournée, la figure donne la Petite Retenue ; changée de part en part, elle devient la Modestie.',
    Jugement = 'On marche sur la queue du tigre et il ne mord pas : succès. La situation est dangereuse, car on frôle une puissance bien plus forte que soi. Le consultant passera sans dommage s''il garde politesse, bonne humeur et sens exact de sa place.',
    CommentDecision = 'Le commentaire voit dans cette figure le souple qui marche sur le ferme, et le joyeux qui répond au fort : voilà pourquoi le tigre ne mord pas. Le cinquième trait, plein, central et juste, occupe la place du souverain sans défaillance, et sa lumière brille. Autrement dit, le danger n''est pas supprimé ; il est neutralisé par la qualité du rapport.',
    Image = 'Le ciel au-dessus, le lac en dessous. L''homme de bien distingue le haut et le bas et affermit ainsi l''esprit du peuple. Dans une famille, un atelier ou un conseil, l''agitation tombe quand chacun sait à qui il répond et sur quoi il décide.',
    T1_9 = 'Une démarche simple : avancer sans faute. Ce trait plein, au bas de la figure, n''a aucune obligation envers qui que ce soit. Premier emploi, première installation, premier voyage : aller son chemin sans chercher les faveurs.',
    T2_9 = 'Un chemin plat et uni ; la persévérance d''un homme retiré est heureuse. Plein et central, ce trait n''a pas de correspondant au cinquième rang : personne ne l''attend en haut. Libre de toute ambition, il avance tranquillement sur une route que personne ne lui dispute.',
    T3_6 = 'Un borgne qui croit voir, un boiteux qui croit marcher ; le pied se pose sur la queue du fauve, qui mord. Malheur. Un guerrier agit ainsi pour son prince. Seul brisé de la figure, à une place forte, il se prend pour ce qu''il n''est pas. Prendre un poste sans la compétence, investir sans connaître le marché : seul un devoir impérieux justifie de s''exposer ainsi.',
    T4_9 = 'Sur la queue du tigre, une prudence inquiète finit par porter chance. Trait plein à une place souple, juste au-dessus du brisé qui a été mordu, il marche à son tour sur le fauve. Entrer dans le bureau d''un patron difficile, gérer un client colérique : tact, circonspection, un pas à la fois.',
    T5_9 = 'Une marche résolue ; persévérer est dangereux. Au rang du souverain, ce trait plein n''a personne pour le contredire. Une décision tranchée peut être nécessaire, mais elle doit s''accompagner d''une conscience aiguë de ce qu''elle fait courir aux autres.',
    T6_9 = 'Regarde le chemin parcouru et examine les présages ; si tout s''est accompli comme il faut, grande chance. Au terme de la marche, le dernier trait se retourne. Fin de mission, départ à la retraite, clôture d''un exercice : le bilan sincère de ce qui a été fait dit mieux que tout oracle ce qui va suivre.'
WHERE num = 10;

-- 11 : traits, du bas vers le haut, 9 9 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui marche avec tact trouve sa place, et de la place trouvée naît le calme. Après Marcher avec tact vient donc l''Harmonie féconde, où le haut et le bas communiquent.',
    Connexion = 'Au-dessus, la terre ; au-dessous, le ciel. L''ordre semble inversé, mais chaque trigramme va vers l''autre, et l''échange se fait. Elle a pour inverse et pour contraire un seul et même hexagramme, le Blocage. Dans le calendrier, elle règne au premier mois du printemps chinois, trois traits de lumière sous trois traits d''ombre.',
    Jugement = 'Le petit s''en va, le grand arrive ; heureux, succès. Le petit, ce sont les traits brisés qui partent vers le haut et le dehors ; le grand, les traits pleins qui entrent par le bas. Ouvrir un commerce, fonder un foyer, signer un accord : rarement la saison aura été aussi propice.',
    CommentDecision = 'Le commentaire déroule les couples de la figure : dedans le fort, dehors le doux ; dedans l''homme de bien, dehors l''homme petit. La voie des meilleurs croît, celle des médiocres décline. L''harmonie n''est donc pas l''absence de médiocrité, mais un ordre où elle reste à la périphérie.',
    Image = 'Ciel et terre s''unissent. Le souverain règle et achève le cours du ciel et de la terre, il seconde leurs dispositions et vient ainsi en aide au peuple. Le calendrier agricole chinois est né de cet art : semer, récolter, stocker au bon moment. Planifier en période faste, c''est aussi préparer la suivante.',
    T1_9 = 'Arracher le chiendent, ses racines entraînent les touffes voisines : avancer est heureux. Les trois traits pleins du bas montent ensemble, et le premier entraîne les deux autres. Recrutement, lancement d''un produit, création d''une association : le premier pas fait lever des partenaires qui n''attendaient qu''un signal.',
    T2_9 = 'Supporter les incultes avec douceur, passer le fleuve à gué, ne pas négliger ce qui est lointain, ne pas favoriser ses amis : ainsi l''on marche au juste milieu. Ce trait plein central, qui répond au souverain souple, est le véritable gestionnaire de la prospérité. Quatre consignes précises pour qui administre un budget, une école ou une commune : accueillir les maladroits, oser le gué, penser aux absents, ne pas servir sa clientèle.',
    T3_9 = 'Pas de plaine sans pente, pas d''aller sans retour. Qui persévère dans l''épreuve reste sans faute. Dernier plein avant les brisés du haut, ce trait voit le sommet de la période faste. Jouissez de ce qui est là, mais constituez des réserves : la bonne saison a un terme.',
    T4_6 = 'Il descend en voletant, sans faire valoir sa richesse, avec ses voisins, sans méfiance et en toute sincérité. Les trois brisés du haut redescendent ensemble vers le ciel qui monte, comme des oiseaux qui se posent. Un responsable qui va voir ses équipes sans apparat, un parent qui écoute ses enfants : l''échange passe d''égal à égal.',
    T5_6 = 'Le souverain Yi donne sa sœur cadette en mariage ; bénédiction et grande chance. L''histoire rapporte qu''un roi de la dynastie Shang maria sa sœur à un vassal en exigeant qu''elle se conduise en épouse et non en princesse. Souple au rang suprême, ce trait répond au plein du deuxième rang : le pouvoir qui se lie à plus modeste que lui par une alliance loyale.',
    T6_6 = 'Le rempart s''écroule dans le fossé ; ne faites pas appel à l''armée. De votre propre ville proclamez vos ordres : la persévérance apporte l''humiliation. La terre de la muraille retourne au trou d''où on l''avait tirée : le cycle se referme. Contentez-vous de parler à vos proches et de mettre votre maison en ordre.'
WHERE num = 11;

-- 12 : traits, du bas vers le haut, 6 6 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne reste toujours ouvert ; après l''échange vient l''engorgement. L''Harmonie féconde se referme fatalement en son contraire, le Blocage.',
    Connexion = 'Le ciel est au-dessus et s''éloigne, la terre en dessous et s''enfonce : ils ne se rencontrent plus. La figure est l''Harmonie féconde renversée ou changée, ce qui revient au même. Elle correspond au septième mois, lorsque les jours raccourcissent.',
    Jugement = 'Le blocage vient de gens qui ne méritent pas le nom d''hommes. La persévérance de l''homme de bien n''y est pas favorisée ; le grand s''en va, le petit arrive. Le consultant fait face à un milieu fermé, où la communication est rompue et où les gens de peu tiennent le haut du pavé.',
    CommentDecision = 'Le commentaire oppose terme à terme cette figure à l''Harmonie féconde : dedans le faible, dehors le fort ; dedans l''homme petit, dehors l''homme de bien. Les hommes de valeur sont repoussés hors du cercle de décision. Nul effort individuel ne renverse une telle marée ; la période se traverse, elle ne se combat pas de front.',
    Image = 'Le ciel et la terre ne s''unissent pas. L''homme de bien se retire dans sa propre valeur pour éviter le malheur ; il ne se laisse pas honorer par les émoluments. Un salaire ou une distinction venus d''une institution malade sont des chaînes : le consultant peut préférer la sobriété à une compromission rémunérée.',
    T1_6 = 'On arrache le chiendent, les racines viennent avec ; persévérer est heureux, succès. Le même geste qu''au temps d''Harmonie féconde, mais cette fois pour se retirer : les trois brisés du bas s''en vont ensemble. Quitter une entreprise en crise avec les collègues de même sensibilité vaut mieux que de tenir seul un poste intenable.',
    T2_6 = 'Ils supportent et acceptent ; pour les petits, c''est heureux, et pour le grand, la stagnation mène au succès. Ce brisé central reçoit les faveurs du pouvoir en place. Le flatteur y trouve son compte ; la personne droite accepte l''inconfort d''un refus qui la garde intacte.',
    T3_6 = 'Ils ressentent la honte. Ce brisé, en haut de la terre, touche déjà le ciel qu''il a repoussé : il sent l''illégitimité de sa position. Chez un adversaire ou chez soi, une gêne qui apparaît annonce souvent le début d''un revirement.',
    T4_9 = 'Qui agit sur ordre d''en haut reste sans faute ; les compagnons partagent la bénédiction. Premier trait plein du ciel, il marque la fin de la mauvaise moitié de la figure. Une mission confiée par une autorité légitime, un mandat clair : c''est à ce titre, non par initiative privée, qu''on peut commencer à réparer.',
    T5_9 = 'La stagnation prend fin : chance pour le grand homme. Et si cela échouait, si cela échouait ? Attachez-le à une touffe de mûriers. Le mûrier a des racines serrées et profondes ; c''est à lui qu''on amarre ce qui doit tenir. Au moment où la situation s''améliore, consolidez chaque acquis comme s''il pouvait encore être perdu.',
    T6_9 = 'On renverse la stagnation ; d''abord le blocage, ensuite la joie. Au sommet de la figure, ce trait plein donne la dernière poussée. Une réforme longtemps repoussée, une rupture enfin consommée : l''inconfort du premier moment laisse place au soulagement.'
WHERE num = 12;

-- 13 : traits, du bas vers le haut, 9 6 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Les êtres ne peuvent rester séparés indéfiniment ; le Blocage même finit par pousser chacun à chercher des alliés. S''unir au grand jour rouvre alors les portes qui s''étaient fermées.',
    Connexion = 'Au-dessous, le feu ; au-dessus, le ciel. La flamme s''élève, elle partage la direction du ciel. Le deuxième trait, brisé, central et bien placé, est l''unique souplesse de la figure : tous les pleins le recherchent et rivalisent pour lui. Retournée, elle devient la Grande Richesse ; changée entièrement, elle donne la Troupe en campagne.',
    Jugement = 'Union des hommes en rase campagne : succès. Franchir le grand fleuve est profitable ; la persévérance de l''homme de bien est favorable. Le texte parle d''une association à ciel ouvert, loin des coteries : le consultant réussira avec un projet qui rassemble au nom de l''intérêt de tous.',
    CommentDecision = 'Le commentaire précise que le souple obtient sa place, obtient le centre et répond au ciel. Seul l''homme de bien peut unir les volontés du monde, car il comprend les autres par la clarté et agit par la force. Une union qui dure est une union sans secret, dont les buts peuvent être énoncés à voix haute.',
    Image = 'Le ciel avec le feu. L''homme de bien classe les clans et distingue les choses. Dans une association, une fusion ou une famille recomposée, on gagne à nommer ce qui différencie chacun : les rôles clairs empêchent les jalousies que la confusion ferait naître.',
    T1_9 = 'L''union devant la porte ; aucune faute. Ce trait plein, à la base, n''a encore aucune attache particulière en haut : il s''unit à ceux qu''il croise en sortant. Une première réunion ouverte à tous vaut mieux qu''une entente négociée en coulisse.',
    T2_6 = 'Union dans le clan : humiliation. Ce brisé central, seul souple, est courtisé par tous les pleins et ne s''unit qu''à son correspondant. Entreprise familiale qui n''embauche que des cousins, réseau qui se coopte : l''entre-soi finit par discréditer.',
    T3_9 = 'Des armes dissimulées dans les fourrés ; on monte sur la haute colline, et durant trois ans on ne se relève pas. Ce trait plein convoite le brisé du deuxième rang, promis à un autre, et prépare une embuscade qu''il n''ose pas déclencher. Rivalité amoureuse, lutte de succession : la guerre froide épuise sans jamais rien décider.',
    T4_9 = 'Monté sur son mur, il ne peut attaquer ; heureux. Ce trait plein à une place souple s''arrête au moment de l''assaut. Un procès qu''on abandonne en voyant son injustice, une offensive commerciale suspendue : le recul lucide porte chance.',
    T5_9 = 'Les hommes unis se lamentent et pleurent d''abord, mais ensuite ils rient ; après de grandes luttes, ils parviennent à se rejoindre. Le cinquième trait et le deuxième sont faits l''un pour l''autre, mais les traits pleins du troisième et du quatrième rang s''interposent. Famille séparée par un déménagement, partenaires éloignés par une hiérarchie : la fidélité finit par l''emporter.',
    T6_9 = 'Union des hommes dans la prairie ; pas de regret. Au sommet de la figure, loin du brisé central, ce trait n''est lié que de loin à la communauté. Membre honoraire, ami de passage, adhérent d''une association sans y militer : un lien réel mais sans intimité.'
WHERE num = 13;

-- 14 : traits, du bas vers le haut, 9 9 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ceux qui s''associent ouvertement attirent à eux les biens et les hommes. La Grande Richesse vient donc après S''unir au grand jour : ce que l''on possède en commun se multiplie.',
    Connexion = 'Le feu brille au-dessus du ciel, éclairant tout de haut. Un seul trait souple, au cinquième rang, tient la place d''honneur et rassemble cinq traits pleins. Retournée, la figure donne S''unir au grand jour ; tous ses traits changés donnent le Ralliement.',
    Jugement = 'Réussite suprême. Le texte ancien ne dit que deux mots, mais ce sont les plus forts. Le consultant dispose de moyens importants et d''une position reconnue ; la seule question est l''usage qu''il en fera.',
    CommentDecision = 'Le commentaire dit : le souple obtient le lieu d''honneur, grand et central, et le haut et le bas lui répondent ; voilà ce que l''on nomme grande possession. Sa vertu est ferme et claire, il répond au ciel et agit en son temps. Ce n''est donc pas la fortune qui fait la figure, mais un rapport juste entre celui qui tient et ceux qui l''entourent.',
    Image = 'Le feu en haut du ciel. L''homme de bien arrête le mal et fait valoir le bien ; il obéit à la volonté bienveillante du ciel. Le soleil de midi ne laisse aucune ombre où se cacher : celui qui possède fait des choix visibles, financer ceci, refuser cela, et s''en porte garant.',
    T1_9 = 'Aucun rapport avec ce qui nuit ; ce n''est pas une faute. Si l''on reste conscient des difficultés, on reste sans reproche. Ce trait plein, tout en bas, n''a pas encore de lien avec le souverain souple. Le gain au loto, la première prime, l''héritage reçu hier : tant que rien ne menace, c''est le moment de se rappeler combien l''argent peut compliquer la vie.',
    T2_9 = 'Un grand chariot pour le chargement. On peut se mettre en route ; aucune faute. Central et plein, ce trait répond au souverain : il a la capacité de porter les biens là où l''on en a besoin. Gestionnaire, trésorier, intendant : on peut lui confier la charge, elle arrivera à destination.',
    T3_9 = 'Un prince en fait offrande au Fils du Ciel ; un homme petit n''en est pas capable. En haut du trigramme du ciel, ce trait plein est un seigneur puissant. Mécène, entreprise qui finance une fondation, famille qui donne ses terres à la commune : la possession devient noble en servant un ensemble plus vaste.',
    T4_9 = 'Il fait la différence entre lui et son voisin ; aucune faute. Ce trait plein touche le souverain, souple, et pourrait l''éclipser. Un adjoint plus riche ou plus brillant que son patron n''a rien à gagner à le laisser voir.',
    T5_6 = 'Sa vérité est communicative, avec dignité ; heureux. Seul brisé, au rang suprême, ce trait tient ensemble cinq traits pleins par sa seule bonne foi. Un dirigeant accessible, qui écoute et fait confiance, garde une distance qui fait respecter sa parole.',
    T6_9 = 'Du ciel lui vient une protection ; chance, et tout est favorable. Au-dessus du souverain, ce trait plein s''incline pourtant devant lui. Le sage qui possède beaucoup et honore ceux qui ont du mérite reçoit une aide qui dépasse ses calculs.'
WHERE num = 14;

-- 15 : traits, du bas vers le haut, 6 6 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on possède beaucoup, il ne faut pas que la richesse déborde en orgueil. C''est pourquoi la Modestie vient aussitôt après la Grande Richesse.',
    Connexion = 'Une montagne enfouie dans la terre : la hauteur s''abaisse d''elle-même. Le trait plein du troisième rang est le seul ferme : la figure entière repose sur ce travailleur qui ne se met pas en avant. Retournée, elle devient l''Élan joyeux ; tous ses traits changés donnent Marcher avec tact.',
    Jugement = 'Succès. L''homme de bien mène les choses à terme. C''est l''un des rares hexagrammes dont aucun trait n''est défavorable. Le consultant qui garde la mesure, sans s''effacer ni se mettre en avant, parvient au bout de ce qu''il entreprend.',
    CommentDecision = 'Le commentaire explique que la voie du ciel descend et éclaire, que celle de la terre est basse et monte. Il ajoute que les esprits nuisent à ce qui est plein et favorisent ce qui est humble, et que les hommes détestent l''orgueil. En haut, la modestie rayonne ; en bas, nul ne peut passer par-dessus elle : c''est l''achèvement de l''homme de bien.',
    Image = 'Au milieu de la terre, une montagne. L''homme de bien réduit ce qui est trop abondant, augmente ce qui est insuffisant ; il pèse les choses et rend la répartition égale. Partage d''un héritage, répartition des tâches ménagères, attribution de primes : la montagne cachée sous la terre invite à niveler avec une balance, non avec la force.',
    T1_6 = 'Modeste jusque dans sa modestie, l''homme de bien peut traverser la grande rivière. Heureux. Ce brisé, tout en bas de la figure la plus humble, est l''humilité au carré. Dans un concours, une négociation, une reprise d''études, celui qui ne menace personne passe là où d''autres seraient arrêtés.',
    T2_6 = 'Une modestie qui se fait entendre ; persévérance heureuse. Ce brisé central et bien placé résonne avec le trait plein du troisième rang, qu''il entend de près. La réputation d''une personne simple se fait par le bouche-à-oreille, sans publicité.',
    T3_9 = 'L''homme de bien, modeste malgré ses mérites, va jusqu''au bout ; heureux. Seul trait plein de la figure, il soutient tout sans occuper le rang du souverain. Un ouvrier qualifié, une cheville ouvrière d''association, un parent qui tient la maison : tout le monde sait ce qu''on lui doit, lui ne le rappelle pas.',
    T4_6 = 'Rien qui ne soit favorable à une modestie en mouvement. Ce brisé, juste au-dessus du trait plein, est placé entre le souverain et le travailleur. Un cadre intermédiaire qui fait remonter le mérite de ses équipes et transmet les décisions sans les alourdir remplit exactement sa fonction.',
    T5_6 = 'Sans faire valoir sa richesse, avec son voisin. Il est avantageux d''attaquer ; tout est favorable. Souple au rang du souverain, ce trait pourrait sembler trop doux pour sévir. Face à une mauvaise foi ou une injustice caractérisée, la personne modeste a le droit, et même le devoir, de se défendre avec fermeté.',
    T6_6 = 'Une modestie qui se fait entendre. Il est avantageux de mettre les troupes en marche pour soumettre sa propre ville, sa propre terre. Au sommet, ce brisé a la réputation de la modestie et doit la mériter chez lui. Ranger sa maison, reprendre ses habitudes, corriger ses proches avec douceur : la campagne se mène sur son propre territoire.'
WHERE num = 15;

-- 16 : traits, du bas vers le haut, 6 6 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Posséder beaucoup et rester simple rend aimable, et l''on aime suivre quelqu''un d''aimable. De là naît l''Élan joyeux, qui vient après la Modestie.',
    Connexion = 'Le tonnerre jaillit de la terre : au premier orage du printemps, toute la nature s''éveille. Le seul trait plein, au quatrième rang, entraîne les cinq traits brisés par sa résonance. Retournée, la figure redevient la Modestie ; entièrement changée, elle donne la Petite Retenue.',
    Jugement = 'Il est avantageux d''installer des aides et de mettre les troupes en marche. L''enthousiasme fait bouger les foules quand il répond à leurs aspirations. Le consultant dispose d''un élan collectif ; il doit s''en servir pour organiser et agir, non pour se griser.',
    CommentDecision = 'Le commentaire dit que le fort reçoit une réponse et que sa volonté s''accomplit ; que le mouvement se fait dans la docilité. Ainsi le soleil et la lune ne dévient pas, ainsi les quatre saisons ne se trompent pas. Appliqué à la vie, cela signifie qu''on lance un projet au moment où les gens sont disposés à le recevoir, et pas avant.',
    Image = 'Le tonnerre sort de la terre en grondant. Les anciens rois composaient de la musique pour honorer le mérite, ils l''offraient avec ferveur au Souverain d''en haut et y associaient leurs ancêtres. Une chorale, un repas de fête, une cérémonie de remise de prix : la joie partagée se cultive par des formes communes.',
    T1_6 = 'Un enthousiasme qui se fait entendre ; malheur. Ce brisé d''en bas correspond au trait fort du quatrième rang et se vante de cette protection. Parler partout de ses appuis, afficher une joie qu''on n''a pas méritée, c''est attirer l''envie et la déception.',
    T2_6 = 'Ferme comme un roc, mais pas un jour entier. La persévérance est heureuse. Ce brisé central et bien placé n''a aucun lien avec le trait fort qui entraîne les autres : il échappe à la griserie générale. Il perçoit les germes des choses : sa décision est prise avant le soir.',
    T3_6 = 'Un enthousiasme qui lève les yeux vers le haut apporte le remords ; tarder amène le regret. Ce brisé guette le bon vouloir du trait fort juste au-dessus. Dans un travail ou une relation, quêter sans cesse l''approbation de l''autre paralyse : décidez vous-même.',
    T4_9 = 'La source de l''enthousiasme. On obtient beaucoup ; ne doutez pas, les amis se rassemblent autour de vous comme les cheveux autour d''une épingle. Seul trait plein de la figure, ce ministre entraîne les cinq brisés. Un organisateur de fête, un porteur de projet ou un chef de chœur peut se reconnaître ici : sa constance tient tout le monde ensemble.',
    T5_6 = 'Malade de façon persistante, mais sans mourir. Ce brisé, au rang du souverain, est dominé par le trait plein juste en dessous, qui tient toute la figure. Un dirigeant sous la pression d''un adjoint trop fort, une maladie chronique qui oblige à la sobriété : la gêne qui dure empêche de sombrer dans l''excès.',
    T6_6 = 'Un enthousiasme aveuglé. Mais si l''on change après avoir atteint le but, aucune faute. La fête est finie et l''on continue de danser dans le noir. Le réveil reste possible : il suffit d''en tirer la leçon et de modifier ses habitudes.'
WHERE num = 16;

-- 17 : traits, du bas vers le haut, 9 6 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'La joie communicative attire des compagnons. Ce qui rend heureux, on a envie de l''accompagner : l''Élan joyeux ouvre ainsi sur Suivre le mouvement.',
    Connexion = 'Le lac en haut, le tonnerre dessous : l''énergie s''est couchée sous l''eau joyeuse pour y prendre du repos. Le trait plein du bas se place au-dessous des traits brisés, le fort se mettant à la suite du faible. Renversée ou changée, la figure donne toujours Remédier à ce qui s''est corrompu, son double inversé.',
    Jugement = 'Grande réussite, profit dans la persévérance ; aucune faute. Les quatre mots du début du livre reviennent ici, suivis d''une assurance : pas de faute. Changement de direction dans l''entreprise, nouveau partenaire, nouvelle mode : le consultant peut emboîter le pas, pourvu que ce soit vers quelque chose de bon.',
    CommentDecision = 'Le commentaire décrit le ferme venu se placer sous le souple, et le mouvement qui produit la joie. Il conclut que le monde entier suit le moment, et que la portée de cette manière de suivre le temps est immense. La question à poser n''est donc pas « qui suivre ? » mais « à quel moment suis-je, et que demande-t-il de moi ? ».',
    Image = 'Au milieu du lac, le tonnerre. L''homme de bien, quand vient le soir, rentre chez lui pour se reposer. En automne, disaient les anciens, le tonnerre se cache dans les marais et ne gronde plus. Écouter la fatigue, s''arrêter au crépuscule, prendre ses congés : c''est aussi une manière de suivre.',
    T1_9 = 'Les règles changent ; la persévérance est heureuse. Sortir de sa porte pour fréquenter autrui donne des résultats. Ce trait plein, maître du tonnerre, est placé sous des brisés : le fort accepte de suivre. Nouveau chef, nouvelle loi, déménagement : aller au-devant des gens qu''on ne connaissait pas rapporte plus que regretter l''ancien ordre.',
    T2_6 = 'S''attacher au petit garçon, c''est perdre l''homme fort. Ce brisé central se colle au trait plein du bas, tout proche, et néglige le cinquième, son vrai correspondant. Choisir la camaraderie facile plutôt que le mentor exigeant, l''emploi commode plutôt que la vocation : on ne peut suivre deux routes.',
    T3_6 = 'S''attacher à l''homme fort, c''est perdre le petit garçon. En suivant ce qui compte, on obtient ce qu''on cherche ; il est utile de rester ferme. Ce brisé se tourne vers le trait plein du quatrième rang et laisse derrière lui celui du bas. Quitter une bande d''amis pour un engagement plus sérieux coûte, mais apporte ce qu''on espérait.',
    T4_9 = 'Suivre, et obtenir un succès ; la persévérance est malheureuse. Avec sincérité sur le chemin et de la clarté, quelle faute y aurait-il ? Trait plein au rang du ministre, il attire à lui des partisans qui devraient aller au souverain. Un adjoint populaire doit veiller à ne pas faire de l''ombre à celui qu''il sert, et clarifier pour qui il travaille.',
    T5_9 = 'Confiance dans le bien : heureux. Plein et central, le souverain s''en remet à ce qui est excellent. Choisir ses conseillers, ses lectures ou ses partenaires sur leur valeur et non sur leur complaisance, c''est la règle sûre de ce trait.',
    T6_6 = 'On le saisit et on l''attache, puis on le retient et on le lie. Le roi lui fait une offrande sur la montagne de l''Ouest. Au sommet de la figure, le dernier trait n''a plus personne à suivre, et ce sont les autres qui le retiennent. Un retraité rappelé, un ancien que l''on consulte : on l''honore parce qu''il ne peut pas se détacher de ceux qu''il a formés.'
WHERE num = 17;

-- 18 : traits, du bas vers le haut, 6 9 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Qui se borne à suivre finit par laisser faire, et ce qu''on laisse faire se gâte. Le moment vient où l''on doit reprendre les choses en main : après Suivre le mouvement, Remédier à ce qui s''est corrompu.',
    Connexion = 'Sous la montagne, le vent bute et tourne en rond ; rien ne circule, tout finit par moisir. La fille aînée, le vent, travaille sous le plus jeune fils, la montagne : les rôles sont mal accordés. La figure est l''inverse et l''opposée de Suivre le mouvement : ce que l''un laisse aller, l''autre doit réparer.',
    Jugement = 'Grande réussite ; il est avantageux de traverser la grande eau. Trois jours avant le départ, trois jours après. Le mot chinois désigne des vers dans un récipient : le mal est installé, souvent depuis une génération. Dettes anciennes, maison en ruine, habitudes toxiques de famille ou de service : l''oracle dit que l''on peut s''y attaquer, en se donnant un temps d''enquête avant, un temps de suivi après.',
    CommentDecision = 'Le commentaire commence par la montagne qui arrête et le vent qui se plie : la cause de la corruption est là, dans ce face-à-face immobile. Il affirme pourtant que remédier est le commencement d''un nouvel ordre. La fin appelle un commencement : c''est la marche même du ciel, et le consultant peut voir dans la crise l''amorce d''un cycle neuf.',
    Image = 'Au pied de la montagne, le vent. L''homme de bien secoue le peuple et renforce sa vertu. Dans une équipe engourdie ou une famille repliée, deux chantiers vont de pair : remettre les gens en mouvement par des projets concrets, et se donner à soi-même une discipline qui inspire confiance.',
    T1_6 = 'Il redresse l''œuvre paternelle que la négligence a abîmée. Si le fils s''en charge, le père est sans faute. Danger, mais finalement heureux. Au début de la corruption, le mal est encore superficiel et un héritier peut le reprendre. Reprise d''une entreprise familiale, remise en état d''une maison : la tâche est risquée, elle rend honneur à ceux qui précédaient.',
    T2_9 = 'Le tort vient de la mère ; pour y remédier, pas de raideur. Ce trait plein, central, répond au cinquième, souple : la force doit s''exercer ici envers une personne fragile. Un enfant adulte qui réorganise les affaires d''un parent âgé sait d''instinct qu''on ne gagne rien à le brusquer.',
    T3_9 = 'Il corrige avec vigueur les erreurs du père, non sans quelques remords mais aucune grande faute. Trait plein à une place forte, en haut du vent : le zèle déborde. Le consultant qui réforme peut froisser ses proches ; qu''il s''excuse des formes, pas du fond.',
    T4_6 = 'On ferme les yeux sur le mal légué par le père ; continuer ainsi conduit à la honte. Ce brisé à une place souple manque de la vigueur nécessaire. Factures impayées laissées dans un tiroir, conflit familial qu''on ne veut pas voir : la complaisance laisse grossir le problème.',
    T5_6 = 'L''héritage abîmé du père est remis d''aplomb, et l''on en est loué. Souple au rang du souverain, ce trait s''appuie sur le trait plein du deuxième rang pour réussir. Faire appel à un expert, un architecte, un avocat compétent permet de mener la réforme à bien et d''en recevoir la reconnaissance.',
    T6_9 = 'Il ne sert ni rois ni princes ; il se fixe des buts plus élevés. Tout en haut, ce trait plein n''a plus de charge dans la réparation. Un retraité qui se consacre à l''écriture, une personne qui choisit une vie retirée : ce retrait n''est pas une fuite quand il sert une œuvre de valeur.'
WHERE num = 18;

-- 19 : traits, du bas vers le haut, 9 9 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand ce qui était corrompu a été réparé, un nouvel essor devient possible. On peut s''avancer vers les autres, se tenir près d''eux pour les guider : c''est S''approcher pour veiller.',
    Connexion = 'La terre surplombe le lac, comme une rive qui se penche sur les eaux. Deux traits pleins montent par le bas et gagnent du terrain sur les quatre traits brisés : la lumière progresse. Retournée, la figure devient Observer et se laisser voir ; tous ses traits changés donnent Se retirer à temps.',
    Jugement = 'Grande réussite, profit dans la persévérance. Au huitième mois viendra l''infortune. Le huitième mois après le solstice d''hiver ramène la figure inverse, où la lumière recule. Une promotion, un contrat, une embellie dans le couple : on en profite pleinement, en fixant dès maintenant des repères pour la saison suivante.',
    CommentDecision = 'Le commentaire souligne que le ferme s''infiltre et grandit, joyeux et docile, central et en accord avec le haut. La grande réussite par la rectitude est la voie du ciel. Mais l''annonce du malheur au huitième mois rappelle que toute croissance contient sa diminution : une prévision, non une menace.',
    Image = 'La terre au-dessus du lac. L''homme de bien est inépuisable dans son souci d''enseigner ; sans limite, il accueille et protège le peuple. La rive domine l''eau et l''entoure de partout : enseignants, soignants ou cadres y liront la mesure de leur charge, aussi vaste que la rive qui borde le lac.',
    T1_9 = 'Approcher ensemble, avec droiture : heureux. Les deux traits pleins du bas montent ensemble, et celui-ci, à sa place, répond au quatrième. Un projet mené avec un allié sûr peut avancer franchement, à condition de ne pas sacrifier la rectitude à la rapidité.',
    T2_9 = 'Ici encore, on s''approche de concert ; heureux, tout est favorable. Plein et central, ce trait répond au souverain souple du cinquième rang, qui l''accueille. Le soutien d''en haut est acquis : on peut avancer sans craindre le retournement annoncé par le jugement.',
    T3_6 = 'S''approcher avec des mots sucrés ne mène à rien de bon. Mais si l''on s''en afflige, aucune faute. Ce brisé au sommet du lac veut gagner par le sourire ce qu''il n''obtient pas par le mérite. Promesses de vendeur, charme de circonstance : dès qu''on y voit clair, on répare.',
    T4_6 = 'L''approche va jusqu''au bout ; aucune faute. Correspondant du trait plein du bas, ce brisé descend jusqu''à lui. Un responsable qui va en personne voir un candidat talentueux, un propriétaire qui rencontre ses locataires : le contact direct ôte toute ambiguïté.',
    T5_6 = 'Approcher avec sagesse, c''est ce qui convient à un grand prince ; heureux. Souple au rang suprême, ce trait s''en remet au plein du deuxième rang. Choisir la bonne personne et lui laisser le champ libre : c''est ainsi que la sagesse d''un chef se voit.',
    T6_6 = 'Généreux dans sa manière d''approcher : heureux, aucune faute. Au sommet de la terre, ce brisé n''a pas de correspondant, et pourtant il se tourne vers les traits forts du bas. Un ancien qui revient bénévolement, un grand-parent qui garde les petits : l''aide est gratuite, et la chance suit.'
WHERE num = 19;

-- 20 : traits, du bas vers le haut, 6 6 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui s''approche et grandit devient visible de loin. Il peut alors contempler le monde et se donner lui-même en exemple : Observer et se laisser voir fait suite à S''approcher pour veiller.',
    Connexion = 'Une brise parcourt la plaine et n''oublie aucun recoin. Deux traits pleins, au sommet, dominent quatre traits brisés, comme une tour de guet d''où l''on voit loin et que l''on voit de loin. Retournée, la figure devient S''approcher pour veiller ; changée trait à trait, elle donne la Vigueur à maîtriser.',
    Jugement = 'On s''est lavé les mains, mais on n''a pas encore présenté l''offrande ; pleins de confiance, les regards se lèvent vers lui. Dans l''ancien culte des ancêtres, l''ablution précédait le sacrifice, et c''était le moment le plus recueilli. Une personne publique, un responsable, un parent exercent leur influence par la tenue avant même d''agir.',
    CommentDecision = 'Le commentaire voit un grand spectacle placé en haut, doux et docile, central et juste, offert au regard du monde. Le sage contemple la voie divine du ciel, l''ordre des saisons qui ne se trompent pas, et fonde sur elle son enseignement : le monde s''y soumet sans contrainte. L''autorité naît ici d''une cohérence perçue, non d''un commandement.',
    Image = 'Le vent passe sur la terre. Les anciens rois visitaient les régions, observaient le peuple et instituaient leurs enseignements. Tournée des agences, réunion de quartier, visite aux parents âgés : l''observation précède le conseil.',
    T1_6 = 'Un regard d''enfant ; pour l''homme petit, aucune faute ; pour l''homme de bien, humiliation. Tout en bas, ce brisé est le plus éloigné des deux traits pleins qu''on contemple. Un électeur peut s''en tenir aux slogans ; un élu, un journaliste ou un chef d''équipe ne le peut pas.',
    T2_6 = 'Un regard par la fente de la porte ; avantageux pour la persévérance d''une femme. Ce brisé central répond au cinquième trait, mais ne le voit que par l''entrebâillement. Celui qui juge une situation à travers son seul intérêt, sa seule famille ou son seul service, voit juste pour lui-même et faux pour l''ensemble.',
    T3_6 = 'Contempler sa propre vie pour décider d''avancer ou de reculer. Ce brisé à la jointure des deux trigrammes hésite entre deux directions. Faire le bilan de ses choix passés, par écrit si nécessaire, éclaire le prochain pas mieux que l''avis des autres.',
    T4_6 = 'Contempler la lumière du royaume. Il est avantageux d''être l''hôte du roi. Ce brisé, juste sous le souverain, est assez près pour voir comment le pays est gouverné. Un expert invité, un conseiller extérieur, un ambassadeur : sa place est auprès de ceux qui décident, comme un hôte, non comme un serviteur.',
    T5_9 = 'Contempler sa propre vie ; l''homme de bien est sans faute. Le souverain, plein et central, est exposé à tous les regards. Un maire, un professeur, un chef de famille vérifient la justesse de leur conduite à l''état de ceux qui dépendent d''eux.',
    T6_9 = 'Contempler la vie d''autrui ; l''homme de bien est sans faute. Au-dessus du souverain, libéré de toute fonction, ce trait plein se fait observateur. Sage, aîné ou retraité : son regard détaché sur les autres reste une ressource, à condition qu''il s''examine aussi lui-même.'
WHERE num = 20;

-- 21 : traits, du bas vers le haut, 9 6 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on est regardé de tous, les rapprochements se multiplient, et avec eux les gêneurs. Il faut alors trancher : Croquer ce qui fait obstacle succède à Observer et se laisser voir.',
    Connexion = 'Le trait plein du bas et celui du haut forment les deux mâchoires ; le quatrième, plein aussi, est l''os coincé entre les dents. Le tonnerre, en bas, s''unit à l''éclair, en haut. Retournée, elle donne l''Ornement ; entièrement changée, le Puits du village.',
    Jugement = 'Succès ; il est avantageux de rendre la justice. Le texte ancien parle de prisons et de procès : le moment est aux décisions disciplinaires. Licencier un fraudeur, sanctionner une tricherie, rompre un contrat violé : l''oracle approuve l''action nette, encadrée par des règles.',
    CommentDecision = 'Le commentaire note que le ferme et le souple sont partagés, que le mouvement et la clarté s''unissent, que tonnerre et éclair se combinent et forment un dessin. Le souple obtient le centre et agit vers le haut : même s''il n''est pas à sa place, il est avantageux qu''il juge. Celui qui tranche n''a pas besoin d''être dur de nature ; il doit être lucide et décidé.',
    Image = 'Tonnerre et éclair. Les anciens rois rendaient les peines claires et fixaient les lois. Règlement intérieur, charte familiale, conditions générales de vente : mieux vaut écrire d''avance ce qui sera puni que l''improviser sous le coup de la colère.',
    T1_9 = 'Les pieds pris dans des entraves qui cachent les orteils ; aucune faute. Le trait du bas est celui du débutant qui commet une première faute. Une amende, une remarque écrite, une privation courte : la peine légère détourne du mauvais chemin sans humilier.',
    T2_6 = 'Mordre dans une chair tendre, jusqu''à y enfoncer le nez ; aucune faute. Le brisé central et bien placé juge une affaire simple, et son emportement l''y fait entrer trop avant. Un parent qui gronde un peu fort, un arbitre un peu sévère : la cause était juste, l''excès reste véniel.',
    T3_6 = 'La viande séchée que l''on croque cache du poison. Légère humiliation, mais pas de faute. Le brisé, à une place forte, manque de poids pour l''affaire qu''il doit trancher. Un conflit ancien, une question de voisinage ou d''héritage peut laisser un goût amer sans que l''on ait mal agi.',
    T4_9 = 'On ronge une viande sèche restée sur l''os, et l''on y trouve des pointes de flèche en métal. Il est bon de persévérer dans la difficulté ; heureux. Ce trait plein est l''os même qui bloque les mâchoires : le cas le plus dur de la figure. Procès long, négociation âpre, chantier compliqué : la ténacité et la droiture en viennent à bout.',
    T5_6 = 'Sous la dent, dans la viande sèche, de l''or jaune. Persévérer, conscient du danger ; aucune faute. Souple au rang du souverain, ce trait doit juger sans dureté naturelle. L''or, couleur du centre et métal inaltérable, lui indique à la fois l''équité et la fermeté qui lui manquent.',
    T6_9 = 'Une cangue au cou qui couvre les oreilles ; malheur. Au sommet de la figure, les fautes se sont empilées jusqu''à boucher l''ouïe. Quand plus aucune critique n''est entendue, une lourde peine devient inévitable.'
WHERE num = 21;

-- 22 : traits, du bas vers le haut, 9 6 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une fois l''obstacle croqué et l''accord retrouvé, les êtres ne se contentent plus de se rassembler : ils veulent de la forme, de la beauté. L''Ornement vient donc à la suite de Croquer ce qui fait obstacle.',
    Connexion = 'La flamme d''en bas fait ressortir les reliefs de la montagne sans la consumer. Le souple orne le ferme, le ferme orne le souple. La figure retournée donne Croquer ce qui fait obstacle ; changée de bout en bout, elle devient la Détresse.',
    Jugement = 'Succès ; il est avantageux d''entreprendre de petites choses. Le caractère chinois contient le signe du coquillage, parure et monnaie des anciens : tout ce qui brille et décore. Une réception, une vitrine, un site, une tenue peuvent réussir ; ne demandez pas à ces ornements de porter une décision de vie.',
    CommentDecision = 'Le commentaire explique que le souple vient orner le ferme, et que le ferme monte orner le souple : c''est la forme du ciel. Arrêt et clarté, c''est la forme humaine, la culture. En contemplant la forme du ciel on comprend les saisons ; en contemplant la forme humaine on transforme le monde : l''ornement est une école de civilité.',
    Image = 'Au pied de la montagne, le feu. L''homme de bien éclaire les affaires courantes, mais il n''ose pas trancher les procès. Un beau dossier, une présentation brillante suffisent pour les décisions de routine ; pour un licenciement, un divorce, un jugement, on exige plus que la lumière d''un feu de camp.',
    T1_9 = 'Il orne ses orteils, laisse la voiture et va à pied. Premier trait plein, tout en bas, il pourrait monter dans le char d''un autre, mais préfère marcher. Un étudiant qui refuse un piston, un artisan qui décline une subvention compromettante : l''élégance commence par les pieds.',
    T2_6 = 'Il orne sa barbe. Ce brisé s''accroche au trait plein juste au-dessus, comme la barbe au menton. La beauté empruntée ne vaut que par ce qui la porte : soignez votre association avec quelqu''un de solide.',
    T3_9 = 'Orné, humide de grâce ; une persévérance durable est heureuse. Ce trait plein, entre deux brisés qui l''embellissent, vit un moment de faveur. Compliments, succès mondain, vie facile : on peut en profiter, sans s''y laisser dissoudre.',
    T4_6 = 'Orné ou blanc ? Un cheval blanc arrive comme en volant. Ce n''est pas un brigand, c''est un prétendant. Le quatrième brisé hésite entre l''éclat du feu d''en bas et la simplicité de la montagne. Le visiteur qui arrive sans cérémonie cherche une alliance, non un coup : faites-lui confiance.',
    T5_6 = 'Ornement dans les collines et les jardins ; le rouleau de soie est mince. Humiliation, mais finalement heureux. Au lieu du luxe des palais, on choisit les vergers et une offrande modeste. Un mariage simple, une fête sans faste peuvent gêner sur le moment ; le bonheur qui suit en est plus vrai.',
    T6_9 = 'Ornement simple et blanc ; aucune faute. Au sommet de la montagne, le dernier trait plein a dépassé toute parure. Une maison dépouillée, un style sans effet, une parole nue : la forme la plus haute est celle qu''on ne remarque plus.'
WHERE num = 22;

-- 23 : traits, du bas vers le haut, 6 6 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne se pare longtemps sans s''user : à force d''ornements, le fond se vide. Après l''Ornement vient l''Effritement.',
    Connexion = 'Cinq traits brisés montent par le bas et ne laissent qu''un seul trait plein au sommet, comme une maison dont les fondations ont cédé. On y voit la figure du neuvième mois, quand les jours déclinent. Retournée, elle devient le Retour de la lumière ; changée partout, elle donne la Décision tranchée.',
    Jugement = 'Il n''est pas avantageux d''aller quelque part. Le caractère chinois porte le signe du couteau : on écorce, on dépouille. Entreprise en difficulté, santé fragile, couple en crise : ce n''est pas le moment de déménager, d''investir ou de se lancer ; on laisse passer la saison.',
    CommentDecision = 'Le commentaire voit le souple qui change le ferme et les hommes petits qui croissent. L''homme de bien se conforme au temps et s''arrête, en observant l''image : il honore l''alternance du diminuer et du croître, du plein et du vide, qui est la marche du ciel. Ce n''est pas une résignation, c''est une lecture du rythme.',
    Image = 'La montagne repose sur la terre. Ceux qui sont en haut affermissent ceux d''en bas et assurent ainsi la sécurité de leur demeure. Une montagne qui s''érode s''étale : pour qu''elle tienne, il faut élargir sa base. Augmenter les salaires les plus bas, soigner les liens de voisinage, entretenir les fondations de sa maison.',
    T1_6 = 'On détruit les pieds du lit. Les justes sont anéantis ; malheur. Le premier brisé ronge la base : le lit, lieu du repos et de la sécurité, commence à céder par ses appuis. Départs discrets dans une équipe, clients qui s''éloignent sans bruit : notez les signes avant de les subir.',
    T2_6 = 'Le cadre du lit est attaqué à son tour ; la droiture est balayée, malheur. Le deuxième brisé ne trouve au cinquième rang qu''un autre brisé : aucun secours à attendre. Se mettre à l''abri, différer les décisions, éviter de défendre seul une position perdue.',
    T3_6 = 'Il se détache d''eux ; aucune faute. Seul des brisés à répondre au trait plein du sommet, il se sépare de ses pareils pour rester fidèle à l''homme de bien. Quitter un groupe qui dérive, démissionner d''un conseil compromis : la rupture est ici la loyauté.',
    T4_6 = 'On détruit le lit jusqu''à la peau ; malheur. Le quatrième trait franchit la ligne entre les deux trigrammes : ce n''est plus le cadre qui est atteint, c''est le corps. Perte d''emploi, maladie, rupture : il n''y a plus rien à prévenir, seulement à traverser.',
    T5_6 = 'Un banc de poissons ; faveurs accordées par l''intermédiaire des dames du palais. Tout est favorable. Le cinquième brisé mène les quatre autres en file, comme une reine range les femmes de la cour, vers le trait plein du sommet. Quand ceux qui affaiblissaient se mettent en ordre au service de ce qui est solide, le déclin se transforme.',
    T6_9 = 'Un gros fruit qu''on n''a pas mangé. L''homme de bien reçoit un char, l''homme petit démolit sa propre maison. Le dernier trait plein est comme la pomme restée sur la branche en hiver, qui porte les pépins du printemps. Qui s''est conduit droitement est porté par les autres ; qui a démoli la maison commune n''a plus de toit.'
WHERE num = 23;

-- 24 : traits, du bas vers le haut, 9 6 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'L''usure ne va pas jusqu''au néant : quand la dernière force tombe d''en haut, une autre se lève d''en bas. L''Effritement s''achève, et voici le Retour de la lumière.',
    Connexion = 'Sous la terre immobile, le tonnerre fait son premier mouvement, encore sans bruit. Un seul trait plein, tout en bas, sous cinq traits brisés : la figure appartient au solstice d''hiver, au jour le plus court, après lequel les jours rallongent. Retournée, elle donne l''Effritement ; changée, la Rencontre imprévue.',
    Jugement = 'Succès. Sortir et entrer sans mal ; des amis viennent, sans faute. Il revient par le même chemin ; au septième jour, c''est le retour. Il est avantageux d''aller quelque part. Le consultant vit un renouveau : le mouvement reprend naturellement, à son rythme, et les alliés reviennent d''eux-mêmes.',
    CommentDecision = 'Le commentaire dit que le ferme revient, que le mouvement agit dans la docilité : sortir et entrer ne fait pas de mal. Il ajoute une phrase célèbre : dans le retour, on voit le cœur du ciel et de la terre. Guérison, reprise, réconciliation : c''est la vie même qui cherche à revenir, et il suffit de ne pas s''y opposer.',
    Image = 'Le tonnerre dans la terre. Les anciens rois, le jour du solstice, fermaient les passes ; marchands et voyageurs ne circulaient pas, et le souverain ne visitait pas les provinces. Convalescence, premiers jours d''un projet, début d''une relation : on ménage ce qui renaît au lieu de l''exhiber.',
    T1_9 = 'Retour sans aller loin ; pas besoin de remords ; grande chance. Seul trait plein, le premier de la figure, il est le retour même. Un régime qu''on reprend dès le lendemain de l''écart, une excuse faite le jour même : l''erreur corrigée aussitôt ne laisse pas de trace.',
    T2_6 = 'Un retour tranquille ; heureux. Ce brisé central a juste au-dessous de lui le trait plein qui revient : il lui suffit de s''en rapprocher. Se remettre au travail, à la santé ou à la prière en compagnie de quelqu''un qui a déjà repris le chemin rend l''effort presque facile.',
    T3_6 = 'Retours répétés ; danger, mais pas de faute. Ce brisé à une place forte, au sommet du tonnerre, oscille sans cesse. Arrêter de fumer pour la dixième fois, revenir à une résolution abandonnée : l''instabilité est dangereuse, mais chaque tentative compte.',
    T4_6 = 'Marchant au milieu des autres, il revient seul. Ce brisé est au centre des cinq, et seul il répond au trait plein du bas. Quand tout un groupe persiste dans une erreur, avoir le courage de s''en séparer pour suivre ce qui est juste ne demande pas de bruit.',
    T5_6 = 'Un retour généreux ; aucun regret. Souple et central, le souverain se juge lui-même avec grandeur. Un dirigeant qui reconnaît publiquement une erreur, un parent qui demande pardon à son enfant : ce retour noble n''affaiblit pas, il grandit.',
    T6_6 = 'On manque le retour ; malheur, infortune et calamité. Si l''on mène ainsi des troupes, on finit par une grande défaite, qui frappe le chef de l''État ; pendant dix ans on ne peut plus attaquer. Au sommet, ce brisé est le plus éloigné du trait qui revient. L''entêtement dans l''erreur, chez un dirigeant, entraîne tout le monde et pour longtemps.'
WHERE num = 24;

-- 25 : traits, du bas vers le haut, 9 6 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le Retour de la lumière ramène à ce qui est juste ; et qui est revenu au juste n''a plus de calcul ni de faux-semblant. Sans arrière-pensée succède donc au Retour de la lumière.',
    Connexion = 'Le tonnerre roule sous le ciel : un mouvement spontané, conforme à l''ordre des choses. Le trait plein du bas, origine du mouvement, vient du ciel lui-même. Retournée, la figure devient la Grande Réserve ; changée de fond en comble, elle donne l''Ascension.',
    Jugement = 'Grande réussite, profit dans la persévérance. Celui qui n''est pas droit connaît le malheur, et il n''est pas avantageux d''entreprendre quoi que ce soit. Le nom chinois se lit aussi « sans attente » : ce qui arrive sans avoir été cherché. Une offre inattendue, une rencontre fortuite peuvent être saisies ; le calcul, lui, gâterait tout.',
    CommentDecision = 'Le commentaire dit que le ferme est venu du dehors pour devenir maître à l''intérieur : le trait du bas descend du ciel. Mouvement et force, le ferme au centre et qui reçoit une réponse : voilà le mandat du ciel. Il demande ensuite où pourrait aller celui qui a perdu cette innocence, si le ciel ne le protège pas.',
    Image = 'Sous le ciel roule le tonnerre, et toute chose retrouve son état naturel. Les anciens rois, riches de vertu, s''accordaient aux saisons et nourrissaient les êtres. Jardinier, éleveur, éducateur, soignant : leur métier consiste à faire à chaque saison le geste qu''elle demande, sans forcer.',
    T1_9 = 'Une conduite sans arrière-pensée : aller de l''avant est heureux. Ce trait plein, à la base, est le maître du trigramme du tonnerre, venu tout droit du ciel. Une candidature spontanée, une déclaration franche, une démarche faite sans stratégie ont ici toutes les chances d''être bien reçues.',
    T2_6 = 'Ne pas compter la moisson en labourant, ni la récolte en défrichant. Il est alors avantageux d''entreprendre. Le paysan qui travaille la terre pour elle-même est l''image d''un effort détaché du bénéfice. Étudier par goût, aider sans contrepartie : le résultat viendra par surcroît.',
    T3_6 = 'Un malheur immérité. Une vache attachée là par quelqu''un : le voyageur l''emporte, c''est une perte pour le villageois. Ce brisé, à une place forte, subit une perte qu''il n''a pas causée et même le soupçon. Vol, accident, licenciement collectif : ce qui arrive sans faute de votre part se traverse mieux sans amertume.',
    T4_9 = 'Celui qui peut rester droit est sans faute. Premier trait du ciel, plein à une place souple, il n''a pas de correspondant en bas : rien à attendre, rien à solliciter. Fidélité à ses principes, refus de se laisser détourner : c''est un trait de constance, non d''action.',
    T5_9 = 'Une maladie qu''on n''a pas méritée : ne prenez pas de remède, la guérison viendra d''elle-même. Ce trait plein, central et à sa place, est sain au fond ; le trouble ne vient pas de lui. Rumeur, passage à vide, malaise passager : l''agitation des soins risquerait de créer le mal qu''elle prétend guérir.',
    T6_9 = 'Sans arrière-pensée, agir apporterait malheur ; rien n''est avantageux. Au sommet de la figure, l''élan spontané est arrivé au bout de sa course. Une bonne intention à contretemps reste une erreur : ce n''est pas le jour de partir, de signer ou d''annoncer.'
WHERE num = 25;

-- 26 : traits, du bas vers le haut, 9 9 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on agit sans arrière-pensée, on peut accumuler en toute confiance : des forces, des biens, du savoir. Après Sans arrière-pensée vient donc la Grande Réserve.',
    Connexion = 'La montagne tient le ciel dans ses flancs : toute une énergie y est contenue, mise de côté. Les deux traits brisés du haut retiennent la poussée des traits pleins qui montent d''en bas. Retournée, la figure devient Sans arrière-pensée ; changée, elle donne la Foule réunie.',
    Jugement = 'La persévérance est profitable. Ne pas manger chez soi est heureux ; passer le grand fleuve est profitable. Manger hors de chez soi, c''est être nourri par l''État ou par un employeur : le talent amassé trouve sa place dans un service public ou une grande maison. Un concours, une nomination, un projet ambitieux sont à tenter.',
    CommentDecision = 'Le commentaire énumère les qualités de la figure : ferme et solide, vrai et lumineux, renouvelant chaque jour sa vertu. Le ferme monte et honore le sage ; la force peut être contenue, et c''est une grande rectitude. La réserve la plus précieuse n''est pas une somme, mais un caractère qui se renouvelle.',
    Image = 'Le ciel au milieu de la montagne. L''homme de bien apprend beaucoup des paroles et des actes d''autrefois, et fortifie ainsi son caractère. Bibliothèque, archives de famille, conseils d''un ancien du métier : le consultant constitue sa réserve avant d''en avoir besoin.',
    T1_9 = 'Le danger menace ; il est avantageux de s''arrêter. Ce trait plein du bas est retenu par le quatrième, son correspondant, qui lui barre la route. Un contrôle, un refus ou une hiérarchie vous freine : mieux vaut l''accepter aujourd''hui que de se briser contre.',
    T2_9 = 'Les rayons du chariot sont ôtés. Ce trait plein central répond au souverain souple, qui le retient sans l''écraser. Il démonte lui-même sa roue : renoncer à un départ, à une dépense ou à une offensive par discernement, c''est encore de la force.',
    T3_9 = 'Un bon cheval qui en suit d''autres. Avancer en restant conscient du danger est profitable ; entraînez-vous chaque jour au char et à la défense, et il sera bon d''aller quelque part. Le troisième plein a cessé d''être retenu : la route se libère. L''entraînement quotidien, répétition ou révision, fait la différence.',
    T4_6 = 'La planchette sur les cornes du jeune taureau : grande chance. Ce brisé retient le trait plein du bas avant qu''il ne grandisse. Poser des règles à un adolescent, encadrer une nouvelle recrue, fixer un budget dès le premier mois : la contrainte précoce évite la lutte plus tard.',
    T5_6 = 'Les défenses d''un porc châtré ; heureux. On ne lime pas les défenses, on change la nature de l''animal. Pour désamorcer un conflit au travail ou à la maison, traiter la cause, l''ennui, la peur, la rivalité, vaut mieux que s''opposer à ses manifestations.',
    T6_9 = 'On atteint le chemin du ciel ; succès. Au sommet de la montagne, ce trait plein ne retient plus rien : l''accumulation est finie. Publier le livre mûri depuis des années, ouvrir la boutique longtemps préparée : les routes du ciel sont grandes ouvertes.'
WHERE num = 26;

-- 27 : traits, du bas vers le haut, 9 6 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce que l''on a mis en réserve, il faut maintenant en nourrir les êtres. Les Mâchoires, se nourrir, viennent donc après la Grande Réserve.',
    Connexion = 'Deux traits pleins, l''un tout en bas, l''autre tout en haut, enserrent quatre brisés : ce sont les lèvres, et l''intérieur de la bouche est vide. La montagne reste fixe comme la mâchoire supérieure, le tonnerre bouge comme la mâchoire inférieure. Elle ne change pas quand on la retourne ; tous ses traits changés donnent la Poutre qui ploie.',
    Jugement = 'Persévérance heureuse. Observe la nourriture, observe ce qu''un homme cherche à se mettre lui-même dans la bouche. Les mâchoires ouvertes, dessinées par la figure, demandent une attention double : au pain de chaque jour, et à la façon dont on se le procure. Travail honnête ou expédients, aliments sains ou excès : l''oracle invite à regarder ses sources.',
    CommentDecision = 'Le commentaire élargit l''image : le ciel et la terre nourrissent les dix mille êtres ; le sage nourrit les hommes de valeur pour atteindre le peuple entier. Grand est le temps de nourrir. Le consultant mesure sa responsabilité à la chaîne de ceux qui dépendent de lui, directement ou de proche en proche.',
    Image = 'Sous la montagne, le tonnerre. L''homme de bien surveille ses paroles et modère sa consommation de nourriture et de boisson. Régime, sommeil, lectures, écrans, conversations : la bouche est une porte, et la figure demande qui en tient la clé.',
    T1_9 = 'Tu laisses ta tortue magique et tu me regardes la mâchoire pendante ; malheur. La tortue, qui vit sans presque manger, figure l''autonomie ; ce trait plein, au bas, la lâche pour convoiter la part du quatrième. Celui qui a un métier, un talent, un patrimoine et qui envie le voisin se rend lui-même dépendant.',
    T2_6 = 'Se faire nourrir par celui d''en bas, c''est renverser l''ordre ; aller chercher sa subsistance sur la colline, c''est aller au malheur. Central mais sans appui au cinquième rang, souple comme lui, ce trait hésite entre le trait plein du bas, qu''il devrait plutôt soutenir, et celui du sommet, qui ne lui doit rien. Vivre aux crochets de plus modeste que soi, ou quémander auprès d''un protecteur lointain, expose à l''humiliation ; mieux vaut gagner soi-même son pain.',
    T3_6 = 'On se détourne de la nourriture ; persévérer ainsi est funeste. Pendant dix ans, n''agissez pas : rien n''est favorable. Souple là où il faudrait de la fermeté, au sommet du tonnerre, ce trait court après ce qui excite et ne nourrit pas. Achats compulsifs, relations de consommation, divertissements sans fin : il faut changer de régime en profondeur.',
    T4_6 = 'Chercher sa nourriture à l''envers, auprès de celui d''en bas, est pourtant heureux ici ; le regard du tigre est fixe, son désir insatiable ; aucune faute. Ce brisé, au rang du ministre, se tourne vers le trait plein du bas, son correspondant, pour avoir de quoi nourrir les autres. Un responsable qui lève des fonds pour une cause, un parent qui cherche du soutien pour nourrir les siens : l''insistance est ici légitime.',
    T5_6 = 'On s''écarte de la règle ; rester ferme est heureux. Il ne faut pas traverser la grande eau. Au rang du souverain, ce brisé devrait nourrir le peuple et n''en a pas la force ; il s''appuie sur le sage du sixième rang. Un dirigeant qui se sait limité peut bien gouverner en s''en remettant à plus capable, mais il n''engage pas de grandes aventures.',
    T6_9 = 'La source de la nourriture : conscience du danger, chance. On peut franchir les eaux profondes. Trait plein au sommet de la montagne, il nourrit tous les brisés qui sont au-dessous de lui. Le soutien de famille, le fondateur d''une œuvre sociale, le patron d''une petite entreprise : lourde charge, mais grand pouvoir de bien faire.'
WHERE num = 27;

-- 28 : traits, du bas vers le haut, 6 9 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'On nourrit pour que les êtres puissent agir ; mais la force nourrie sans mesure finit par dépasser ses appuis. Après les Mâchoires vient la Poutre qui ploie.',
    Connexion = 'Les quatre pleins du milieu sont la charge, les deux brisés des bouts sont les appuis trop minces : on croirait voir une charpente surchargée. Le lac, en haut, submerge l''arbre, en bas. Retournée, la figure reste la même ; changée, elle donne les Mâchoires, se nourrir, dont elle est l''exact contraire.',
    Jugement = 'La poutre faîtière ploie. Il est avantageux d''aller quelque part ; succès. Curieusement, l''oracle est favorable : la crise de structure oblige à partir, à réorganiser, à changer d''appui. Surcharge de travail, dette trop lourde, maison trop grande : c''est précisément le moment de bouger.',
    CommentDecision = 'Le commentaire dit que le grand est en excès, que le haut et le bas sont faibles, d''où la poutre qui ploie. Mais le ferme, bien qu''en excès, est au centre, et il agit par la douceur et la joie : c''est pourquoi aller quelque part réussit. Grand est le temps de l''excès du grand : il ouvre des possibilités que les temps ordinaires n''offrent pas.',
    Image = 'Le lac recouvre les arbres. L''homme de bien se tient debout, seul, sans crainte ; s''il doit renoncer au monde, il n''en éprouve aucune amertume. Lanceur d''alerte, médecin isolé, parent qui tient tête à la famille : l''époque hors norme demande parfois d''assumer une position que personne ne partage.',
    T1_6 = 'Étendre une natte de joncs blancs pour y poser les offrandes ; aucune faute. Ce brisé, à la base de la charpente surchargée, est l''appui fragile sur lequel repose tout le poids. Déménagement d''objets précieux, opération délicate, négociation sensible : chaque précaution est justifiée.',
    T2_9 = 'Le saule sec produit des pousses ; un vieil homme prend une jeune épouse. Tout est favorable. Ce trait plein, central, s''appuie sur le brisé du bas, tendre et neuf. Une entreprise ancienne qui recrute des jeunes, un retraité qui apprend un métier : la sève repart par la racine.',
    T3_9 = 'La poutre faîtière ploie ; malheur. Ce trait plein, à une place forte, répond au brisé du sommet, trop faible pour l''aider, et refuse tout autre soutien. S''obstiner à forcer, sourd aux avis, fait céder la charpente.',
    T4_9 = 'La poutre est soutenue ; heureux. Mais si l''on compte sur d''autres motifs, humiliation. Ce trait plein, à une place souple, trouve l''équilibre : la poutre tient parce qu''elle s''appuie sur le brisé du bas. Si l''on profite de cet appui pour son intérêt propre, la honte suivra.',
    T5_9 = 'Le saule sec produit des fleurs ; une vieille femme prend un jeune mari. Ni faute ni louange. Ce trait plein se tourne vers le brisé du sommet, épuisé, au lieu de chercher appui en bas. Des fleurs sans pousses nouvelles : un rafraîchissement de façade, agréable, qui ne prépare aucun avenir.',
    T6_6 = 'Il faut traverser le gué, l''eau monte par-dessus la tête ; malheur, mais aucune faute. Le dernier brisé, tout en haut de la figure, s''engage dans une tâche qui le submerge. Sauveteur, militant, soignant en temps d''épidémie : il y a des sacrifices qu''on peut déplorer sans jamais les blâmer.'
WHERE num = 28;

-- 29 : traits, du bas vers le haut, 6 9 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne reste indéfiniment en surplomb ; la poutre qui cède tombe dans le vide. Après la Poutre qui ploie vient l''Abîme redoublé.',
    Connexion = 'L''eau doublée : un trait plein prisonnier entre deux traits brisés, deux fois de suite, comme un cœur solide enfermé dans le danger. Le trigramme seul désigne aussi l''oreille, le sang, la lune et le fils du milieu. Retournée, la figure reste la même ; changée entièrement, elle devient la Clarté, le feu, qui clôt avec elle le premier livre.',
    Jugement = 'Danger répété. Si l''on est sincère, le cœur passe ; agir est honoré. L''eau traverse les gouffres sans perdre sa nature, et c''est la leçon donnée au consultant : au milieu des épreuves, garder la fidélité à soi-même et continuer d''avancer, sans se figer ni se renier.',
    CommentDecision = 'Le péril redoublé est l''image même de la vie qui coule : l''eau remplit chaque creux avant de poursuivre. Les traits fermes au centre de chaque trigramme figurent la fermeté du cœur au sein du danger. Les rois et les princes en tirent aussi un usage : les obstacles naturels protègent le pays, et qui sait s''en servir tourne le péril à son avantage.',
    Image = 'L''eau arrive sans cesse et atteint son but. L''homme de bien garde une conduite constante et s''exerce à enseigner. Le mot chinois de la figure désigne aussi la répétition, l''exercice : on apprend à nager en nageant, on apprend à traverser les crises en les ayant traversées.',
    T1_6 = 'Gouffre sur gouffre, on tombe dans une fosse au fond du gouffre ; malheur. Ce brisé au plus bas de la figure n''a aucun trait ferme pour le tirer vers le haut. Une dépendance, une dette qu''on rembourse par une autre dette : chaque solution de fortune creuse un trou de plus.',
    T2_9 = 'Le gouffre est périlleux ; ne chercher que de petits gains. Trait plein au centre du trigramme inférieur, il garde la tête froide mais ne voit pas encore le bord. Un salaire partiel, une petite rentrée, une convalescence par étapes : on prend ce qui maintient à flot.',
    T3_6 = 'En avant, en arrière, gouffre sur gouffre ; danger et profondeur. On est tombé dans la fosse ; ne bougez pas. Ce brisé entre deux abîmes n''a de sol ferme d''aucun côté. Laisser décanter, ne rien signer, ne rien promettre : c''est la seule conduite sûre jusqu''à ce qu''une main se tende.',
    T4_6 = 'Une cruche de vin, un bol de riz en plus, de la vaisselle de terre ; on les passe par la fenêtre. Finalement, aucune faute. Ce brisé, juste sous le souverain, lui tend ce qu''il a par l''ouverture la plus proche. Dans une crise, un message bref, une visite sans protocole, un repas partagé à la hâte nouent les liens mieux qu''une démarche officielle.',
    T5_9 = 'L''eau ne déborde pas du gouffre ; elle monte seulement jusqu''au bord ; aucune faute. Plein et central, le souverain est encore dans l''eau, mais le niveau s''égalise. On n''a pas besoin d''un exploit : rembourser l''essentiel, guérir assez pour reprendre, sortir de l''ornière suffit pour l''instant.',
    T6_6 = 'Ligoté de cordes noires et enfermé dans un enclos d''épines ; durant trois ans on ne trouve pas la voie ; malheur. Dans l''ancienne Chine, on enfermait ainsi les condamnés pour un temps de pénitence. Au sommet de la figure, l''issue existe mais l''on s''en est éloigné ; il faudra un long temps de réparation.'
WHERE num = 29;

-- 30 : traits, du bas vers le haut, 9 6 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Au fond du creux, on cherche une prise. Le feu, qui ne vit qu''accroché à ce qu''il brûle, donne son nom à la figure suivante : après l''Abîme redoublé, la Clarté.',
    Connexion = 'Un trait brisé au cœur de deux traits pleins, et cela deux fois : le feu vide au centre, lumineux au-dehors. Retournée, la figure est identique ; changée, elle devient l''Abîme redoublé, avec lequel elle ferme le premier livre du Yi King.',
    Jugement = 'La persévérance est profitable, elle apporte le succès. Élever une vache est heureux. Le texte ne dit pas le bœuf mais la vache : la docilité redoublée. Carrière, relation, foi : la clarté de l''esprit grandit quand on la nourrit avec patience, sans agitation.',
    CommentDecision = 'Le commentaire énumère ce qui s''attache : le soleil et la lune au ciel, les céréales, l''herbe et les arbres à la terre. Une double clarté, attachée à ce qui est juste, transforme et accomplit le monde. Le souple, au centre de chaque trigramme, est ce qui réussit : la lumière naît d''un vide tenu fermement.',
    Image = 'La clarté s''élève deux fois. Le grand homme, par une lumière qui se perpétue, éclaire les quatre directions. Deux soleils, celui d''aujourd''hui et celui de demain : un chef d''entreprise qui forme son successeur, un parent qui transmet un savoir, font durer la lumière au-delà d''eux-mêmes.',
    T1_9 = 'Des pas qui se croisent en tous sens ; si l''on est attentif, aucune faute. Le feu naît au ras du sol et ne sait pas encore où il ira. Début de journée, début de mission, premier jour dans un poste : le sérieux de l''entrée en matière évite les malentendus.',
    T2_6 = 'Une lumière jaune ; grande chance. Souple, central et bien placé, ce trait est le cœur du feu d''en bas. Le jaune, couleur de la terre et du milieu, tempère l''éclat : un jugement pondéré, une parole ni flatteuse ni blessante, une présence chaleureuse sans excès.',
    T3_9 = 'À la lumière du soleil couchant, on ne frappe pas le pot en chantant, on gémit sur la vieillesse ; malheur. Ce trait plein est la fin du premier feu, à la jonction des deux trigrammes : un jour qui s''achève. Départ à la retraite, enfants qui quittent la maison : on peut chanter avec ce qu''on a sous la main, plutôt que de pleurer le temps perdu.',
    T4_9 = 'Son arrivée est soudaine : il flambe, il meurt, il est rejeté. Ce trait plein surgit brusquement au bas du second feu, sans s''appuyer sur le premier. Une ascension fulgurante, une passion éclatante, un succès médiatique soudain : ce qui brûle sans combustible ne laisse que des cendres.',
    T5_6 = 'Des larmes en torrents, des soupirs et des plaintes ; heureux. Souple au rang du souverain, entre deux traits pleins qui le pressent, ce trait mesure la gravité de sa position. L''affliction sincère d''un responsable devant une situation difficile l''ouvre au changement : la tristesse est ici salutaire.',
    T6_9 = 'Le roi part en campagne ; il est louable de trancher la tête du chef, en épargnant les simples partisans ; aucune faute. Au sommet de la clarté, ce trait plein voit le mal et sa source. Dans une entreprise, un club ou une famille, on corrige l''instigateur d''un désordre ; ceux qui l''ont suivi reçoivent le pardon.'
WHERE num = 30;

-- 31 : traits, du bas vers le haut, 6 6 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Le second livre ne commence plus par le ciel et la terre mais par deux êtres qui s''attirent. Du couple viendront la maison, la parenté, puis la cité : tout l''ordre humain procède de l''Attrait mutuel.',
    Connexion = 'Dessous, la montagne, le plus jeune fils ; dessus, le lac, la plus jeune fille : la jeunesse dans sa première émotion. Chaque trait d''en bas trouve son correspondant en haut, si bien que rien dans la figure ne reste sans écho. On la retourne, c''est la Constance ; on en change les six traits, c''est Réduire à propos.',
    Jugement = 'Succès. Il est bon de rester droit, et prendre femme porte bonheur. L''oracle parle des commencements d''un lien : coup de foudre, accord d''affaires, amitié naissante. Il se montre favorable si l''émotion est partagée et si personne ne s''en sert pour obtenir un avantage.',
    CommentDecision = 'On écrit le nom de la figure avec le signe de l''ensemble, de la totalité ; ajoutez-y le cœur et vous obtenez le mot émouvoir. L''influence vraie n''a donc pas besoin d''intention : elle se propage d''elle-même d''un être à l''autre. La montagne, immobile, offre sa stabilité ; le lac, joyeux, offre sa grâce ; de cet échange réciproque naissent les êtres, et le sage qui touche ainsi les cœurs apaise le pays.',
    Image = 'Sur le sommet, une eau calme. L''homme de bien reçoit les autres parce qu''il est vide de lui-même. Avant une rencontre importante, le consultant gagne à laisser de côté ses certitudes : on ne reçoit que dans un récipient qui n''est pas déjà plein.',
    T1_6 = 'Un frémissement dans le gros orteil. Ce brisé, tout en bas, répond au quatrième trait, le cœur : l''émotion existe, mais elle n''a atteint que l''extrémité du corps. Une envie de changer d''emploi, une attirance naissante : notez-la sans rien entreprendre.',
    T2_6 = 'Le frisson gagne le mollet ; bouger serait funeste, demeurer porte chance. Le mollet se contracte avant que la jambe ne reçoive d''ordre. Une offre d''emploi ou une déclaration qui vous emballe mérite une nuit de réflexion et un signe clair de l''autre côté.',
    T3_9 = 'Émotion dans les cuisses, qui s''agrippent à ce qu''elles suivent ; partir ainsi fait honte. Ce trait est celui de la personne qui court après chaque sollicitation. Demandez-vous d''abord ce que vous voulez, vous.',
    T4_9 = 'Ici le cœur, sans que le texte le nomme. Persévérer porte chance, et le remords disparaît ; mais si l''esprit va et vient sans repos, seuls les compagnons de pensée suivront. Le rayonnement d''une personne tient à la paix de son cœur, non à l''habileté de ses démarches.',
    T5_9 = 'L''émotion atteint la chair du dos, derrière le cœur, là où l''on ne sent presque rien ; pas de remords. Ce trait plein, au rang du souverain, est tourné vers le brisé du sommet plutôt que vers son correspondant d''en bas. Un décideur qui se protège de toute influence ne commet pas d''erreur, mais il ne touche personne : c''est un choix, non une victoire.',
    T6_6 = 'Tout se joue dans la bouche : mâchoires, joues, langue. Le lien ne tient plus qu''à la conversation. Jugez une relation sur les actes, car ici les mots tournent à vide.'
WHERE num = 31;

-- 32 : traits, du bas vers le haut, 6 9 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Après l''émotion de la rencontre vient la vie commune, qui doit tenir les années. La Constance fait donc suite à l''Attrait mutuel : le mariage après les fiançailles.',
    Connexion = 'En haut le tonnerre, fils aîné ; en bas le vent, fille aînée. Ce ne sont plus les jeunes gens de la figure précédente, mais un couple mûr où chacun tient son rôle. Retournée, la figure redonne l''Attrait mutuel ; tous ses traits changés donnent l''Accroissement.',
    Jugement = 'Succès sans faute ; il est profitable de persévérer et d''avoir un lieu où aller. Le texte associe la permanence et le départ : ce qui dure, c''est ce qui avance. Le consultant interroge souvent sur un travail, une union ou un traitement au long cours ; la réponse l''encourage à continuer, pourvu qu''il sache où il va.',
    CommentDecision = 'Le caractère montre un cœur et une barque entre deux rives : la permanence d''un passage toujours recommencé. Les quatre saisons se transforment et pourtant reviennent ; le soleil et la lune, tenus par le ciel, éclairent sans fin. Que l''on regarde ce qui demeure en toute chose, et l''on comprend la nature du ciel, de la terre et des êtres.',
    Image = 'Tonnerre et vent. L''homme de bien se tient debout et ne change pas de cap. Qu''il s''agisse d''un métier, d''un engagement ou d''une pratique, la question utile est : quelle est ma direction, indépendamment des remous du jour ?',
    T1_6 = 'Creuser la durée dès le premier jour ; s''y obstiner est funeste, et rien n''est favorable. Au début d''un contrat ou d''une relation, exiger des garanties définitives fait fuir l''autre. Commencez par de petits engagements que le temps confirmera.',
    T2_9 = 'Le remords disparaît. Ce trait plein se trouve à une place souple, sous un souverain souple : sa force dépasse son rang. Un employé plus compétent que son supérieur, un cadet plus capable que l''aîné : garder la position du milieu, sans déborder de son rôle, fait durer la paix.',
    T3_9 = 'Une vertu sans durée attire peut-être la honte ; l''entêtement humilie. Un jour enthousiaste, le lendemain découragé : les autres ne savent plus sur quoi compter. Se donner une règle simple et s''y tenir rend sa parole crédible.',
    T4_9 = 'Le champ est vide de gibier. Plein à une place qui demanderait de la souplesse, ce trait s''acharne là où sa correspondance avec le bas ne lui rapporte rien. Prospecter depuis des années le même marché stérile, attendre d''une relation ce qu''elle ne donnera pas : vérifiez que la chose cherchée se trouve bien là avant de redoubler d''efforts.',
    T5_6 = 'Donner de la durée à sa vertu, et la garder ferme : chance pour l''épouse, malheur pour le mari. Le texte distingue la loyauté de qui soutient et la responsabilité de qui décide. Le consultant se demande à quel titre il est engagé : fidèle exécutant ou responsable qui doit savoir changer de plan.',
    T6_6 = 'Secouer la durée sans repos : malheur. Ce trait, en haut du tonnerre, ne tient pas en place : réorganisations incessantes, projets jetés avant d''avoir mûri. Ralentissez, sinon rien ne pourra s''enraciner.'
WHERE num = 32;

-- 33 : traits, du bas vers le haut, 6 6 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne garde indéfiniment la même place, pas même ce qui dure. Après la Constance vient donc le moment de céder du terrain, et la suite place ici Se retirer à temps.',
    Connexion = 'La montagne sous le ciel : deux traits brisés ont pris le bas de la figure et gagnent vers le haut, les traits pleins leur laissent la place. Retournée, elle donne la Vigueur à maîtriser, le recul devenu poussée ; ses traits tous changés donnent S''approcher pour veiller, où c''est au contraire le plein qui monte.',
    Jugement = 'Succès. Une persévérance modeste est profitable. Le texte ancien tient en ces deux phrases, et la réussite qu''il promet est celle d''un repli bien mené : on ne gagne pas la partie, on sauve ce qui compte. Pour vous, l''essentiel est de reculer pendant que le choix vous appartient encore.',
    CommentDecision = 'Le commentaire ancien remarque que le trait ferme occupe encore le cinquième rang et trouve un écho au deuxième : la situation n''est pas perdue, elle tourne. Le repli réussit parce qu''il suit le moment. Un associé qui prend l''ascendant, un service que l''on réorganise sans vous : préparez la sortie avant qu''on vous la dicte.',
    Image = 'Sous le ciel, une montagne. Elle a beau s''élever, elle ne l''atteint jamais. L''homme de bien tient de même à distance les gens de peu, sans haine mais avec une sévérité qui décourage les familiarités. Pour vous, une porte fermée poliment protège mieux qu''une querelle.',
    T1_6 = 'Fermer la retraite, c''est être en danger : n''entreprenez rien nulle part. Ce brisé du bas est à une place ferme qui ne lui convient pas, et son lien avec le quatrième le pousse à bouger. Le dernier à quitter une entreprise en faillite, le retardataire d''un déménagement : restez sans bouger, sans prendre d''initiative, jusqu''à ce que la voie se dégage.',
    T2_6 = 'On le tient par le cuir d''un bœuf jaune, et personne ne peut l''en délier. Central et à sa place, ce brisé répond au trait ferme du cinquième rang : le jaune dit le milieu, le bœuf la docilité. Quand tout le monde part, vous restez fidèle à un engagement pris auprès d''un supérieur estimé ; cette attache-là est juste.',
    T3_9 = 'Une retraite freinée par des attaches : maladie et danger. Garder des serviteurs et des servantes est heureux. Au sommet de la montagne, contre les brisés d''en dessous, ce plein n''a pas de correspondant en haut. Vous ne pouvez pas partir seul : alors prenez soin des gens qui comptent sur vous, sans leur confier les grands choix.',
    T4_9 = 'Une retraite voulue : heureuse pour l''homme de bien, pas pour l''homme de peu. Premier trait du ciel, ce plein quitte le premier brisé auquel il est lié. Rompre avec une habitude, une amitié ou un confort auquel on tient demande une force que chacun n''a pas ; vous pouvez le faire sans amertume.',
    T5_9 = 'Une retraite louable : persévérer est heureux. Central, ferme à sa place, ce trait répond au deuxième : il part sans rompre les liens, d''accord avec ceux qui restent. Un départ négocié, une passation soignée, un successeur choisi et formé : vous quittez le poste et l''on vous en sait gré.',
    T6_9 = 'Une retraite ample : tout est profitable. Le dernier trait, hors de la figure et sans correspondant, n''a plus rien qui le retienne. Retraité serein, exilé volontaire, artiste qui s''est mis à l''écart : libre de toute dette et de toute attente, vous voyez chaque chose tourner à votre avantage.'
WHERE num = 33;

-- 34 : traits, du bas vers le haut, 9 9 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'On ne se retire pas sans fin : la force mise à l''abri se refait et revient. C''est pourquoi, après Se retirer à temps, paraît la Vigueur à maîtriser.',
    Connexion = 'Le tonnerre roule plus haut que le ciel ; quatre traits pleins montent du bas et poussent les deux brisés qui restent. Retournée, la figure redevient Se retirer à temps ; tous ses traits changés, elle donne Observer et se laisser voir, où deux pleins seuls se tiennent au sommet.',
    Jugement = 'La persévérance est profitable : le texte ancien n''ajoute rien d''autre à la grande force. Ce silence est une leçon. La puissance est acquise, elle n''a pas besoin d''encouragement ; elle a besoin d''une règle. Vous avez des appuis, de l''énergie, un avantage net : tout dépend de l''usage droit que vous en ferez.',
    CommentDecision = 'Le commentaire ancien dit que le grand est fort parce que le ferme agit par le mouvement, et que la grandeur doit rester juste : à ce prix, on aperçoit ce qui anime le monde. Une force qui s''emballe se perd. Avant de peser sur un dossier, une famille ou un conflit, demandez-vous si ce que vous voulez resterait juste sans votre avantage.',
    Image = 'Le tonnerre au-dessus du ciel. L''homme de bien ne met pas le pied sur une voie contraire aux rites. La vraie vigueur est de se tenir soi-même : refuser l''ascendant que l''on pourrait prendre, tenir sa parole quand personne ne peut vous l''imposer.',
    T1_9 = 'Vigueur logée dans les orteils : partir en campagne est funeste, c''est certain. Plein à une place ferme, tout en bas, ce trait ne trouve aucun appui au quatrième rang, plein lui aussi. L''élan d''un débutant qui veut déjà réformer la maison : vous avez l''énergie, pas encore l''assise pour qu''elle serve.',
    T2_9 = 'Persévérer est heureux. Ce trait ferme occupe une place souple au centre du trigramme d''en bas, et il répond au brisé du cinquième rang : sa force est tempérée par sa position. Vous avancez parce que vous ne forcez pas ; gardez cette mesure au moment même où tout semble vous céder.',
    T3_9 = 'L''homme de peu use de sa force, l''homme de bien s''en garde. Persévérer est dangereux : le bélier qui fonce dans la haie y prend ses cornes. Au sommet du ciel intérieur, ce plein surenchérit. Un procès que l''on veut gagner à tout prix, un bras de fer au travail : cherchez une autre prise que la charge.',
    T4_9 = 'Persévérer est heureux, le regret s''efface. La haie se défait et libère les cornes ; la force passe dans l''essieu d''une grande charrette. Le plus haut des traits pleins touche les brisés qui lui font place. Le barrage cède : votre puissance sert maintenant à porter un projet, non plus à l''imposer.',
    T5_6 = 'Le bélier se perd à Yi, dans la facilité ; pas de regret. Trait souple au centre de la figure, le souverain n''a plus à lutter contre la force des traits d''en bas. Vous lâchez une obstination devenue inutile, et la querelle perd son objet : rien n''est perdu qui valait d''être gardé.',
    T6_6 = 'Le bélier a heurté la haie : impossible de reculer, impossible de passer, rien n''est profitable. Prendre la peine au sérieux mène au bonheur. Tout en haut, ce brisé répond au troisième et se laisse entraîner. Vous êtes coincé dans une dispute ou un chantier trop engagé ; c''est en reconnaissant l''impasse que vous en sortirez.'
WHERE num = 34;

-- 35 : traits, du bas vers le haut, 6 6 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'La force ne peut pas seulement s''accumuler : elle doit se montrer et avancer. Après la Vigueur à maîtriser vient donc l''Avancée au grand jour.',
    Connexion = 'Le soleil sort de la terre et monte. Trois brisés en bas, la terre docile, soutiennent le feu qui s''élève. Retournée, la figure donne la Lumière blessée, le soleil qui sombre ; tous ses traits changés donnent Attendre à propos, où la pluie n''est pas encore tombée.',
    Jugement = 'Au prince qui a mis le pays en paix, on fait présent de chevaux en nombre, et il est reçu trois fois dans la même journée. L''oracle décrit une faveur visible, accordée par un plus grand que soi. Pour vous, le travail fourni est reconnu : recevez l''honneur sans fausse modestie.',
    CommentDecision = 'Le commentaire ancien explique que la lumière s''attache à la grande clarté, que la docilité d''en bas sert le souverain souple, qui monte au centre. La promotion vient d''une loyauté envers plus haut que soi. Une prime, une nomination, un prix : ils récompensent le service rendu, et c''est en continuant à servir que vous les garderez.',
    Image = 'La clarté surgit et s''élève sur la terre. L''homme de bien fait briller de lui-même sa vertu lumineuse. Personne ne vous donne la lumière : elle s''entretient par une conduite que l''on peut voir et juger de près.',
    T1_6 = 'Il avance, on le repousse : persévérer est heureux. Personne ne lui fait confiance ; rester large d''esprit, pas de faute. Ce brisé du bas n''est pas à sa place, son correspondant du quatrième rang le tient à l''écart. Candidature écartée, proposition ignorée : insistez avec calme, sans amertume, la confiance vient plus tard.',
    T2_6 = 'Il avance, mais dans le souci ; persévérer est heureux. Il reçoit ce grand bonheur de l''aïeule royale. Central et à sa place, ce brisé n''a pas d''écho au cinquième rang, lui aussi brisé. Vous progressez sans appui déclaré ; une femme âgée, une protectrice discrète, vous ouvre bientôt une porte.',
    T3_6 = 'Tous l''approuvent : le regret s''efface. Sommet de la terre, ce brisé n''est pas à sa place, mais les deux brisés d''en dessous avancent avec lui, et il répond au trait plein d''en haut. Seul, vous ne seriez pas entendu ; porté par une équipe, un collectif ou un vote, vous passez.',
    T4_9 = 'Il avance comme un gros rat : persévérer est dangereux. Plein à une place souple, ce trait se glisse juste sous le souverain et convoite la lumière. Un poste obtenu par des manœuvres, une réputation que l''on ne pourrait pas montrer au grand jour : vous risquez de tout perdre dès qu''on y regardera de près.',
    T5_6 = 'Le regret s''efface. Ne vous souciez ni de perdre ni de gagner : aller de l''avant est heureux, tout est profitable. Souple au centre du feu, ce souverain fait confiance aux traits d''en bas. Déléguez, laissez les autres briller : vous n''avez pas besoin de compter chaque point pour que l''affaire réussisse.',
    T6_9 = 'Il avance avec ses cornes, et ne s''en sert que pour soumettre sa propre ville. Danger, puis bonheur, pas de faute ; persévérer apporte l''humiliation. Au sommet, ce plein n''a plus où aller. Réservez la sévérité à votre maison, à vos propres erreurs, jamais aux autres.'
WHERE num = 35;

-- 36 : traits, du bas vers le haut, 9 6 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui avance sans cesse finit par se heurter et se blesser. Après l''Avancée au grand jour vient la Lumière blessée.',
    Connexion = 'Le soleil a plongé sous la terre : dedans, la clarté ; dehors, l''obscurité. Retournée, la figure rend l''Avancée au grand jour ; ses traits changés donnent le Litige, où le ciel et l''eau se séparent. Le maître obscur occupe le haut de la figure, et la lumière doit se cacher pour survivre.',
    Jugement = 'Il est profitable de persévérer dans la difficulté. L''oracle ne promet pas de victoire : il demande de tenir droit sous un pouvoir injuste. Un supérieur qui vous méprise, un milieu hostile, une époque de suspicion : gardez votre lumière intacte, sans la montrer à qui la détruirait.',
    CommentDecision = 'Le commentaire ancien évoque le roi Wen, qui, emprisonné, garda la clarté au-dedans et la souplesse au-dehors, et le prince Ji, qui dissimula sa pensée sous une feinte folie. Les deux sauvèrent ce qu''ils portaient sans céder sur l''essentiel. Votre intégrité n''exige pas que vous la proclamiez : elle exige que vous ne la perdiez pas.',
    Image = 'La clarté entre au sein de la terre. L''homme de bien, face à la foule, voile son éclat et reste pourtant lucide. Dans une réunion houleuse ou une famille divisée, on voit tout sans tout dire : la lumière est intérieure et elle sert plus tard.',
    T1_9 = 'Blessé en plein vol, il abaisse ses ailes. L''homme de bien en route reste trois jours sans manger ; il a un but, et son hôte fait des remarques. Plein à sa place, tout en bas, ce trait voit venir le mal de loin. Vous quittez tôt un milieu malsain, quitte à être critiqué et à vous priver un temps.',
    T2_6 = 'La lumière blessée le touche à la cuisse gauche. Il porte secours avec la vigueur d''un cheval : heureux. Central et à sa place, ce brisé souffre sans être abattu. Une blessure gênante, mais pas vitale, une mise à l''écart : vous pouvez encore aider ceux qui sont plus touchés, et cela vous sauve vous aussi.',
    T3_9 = 'Dans la chasse au sud, il prend le grand chef. On ne doit pas vouloir tout redresser à la hâte. Au sommet du feu, ce plein répond au brisé d''en haut, le maître des ténèbres : c''est lui qui peut le défaire. Vous démasquez enfin le responsable ; réformez ensuite lentement, sans purge précipitée.',
    T4_6 = 'Il entre dans le flanc gauche, saisit le cœur de la lumière blessée, puis sort par la porte de la cour. Premier brisé de la terre, près du pouvoir obscur, ce trait comprend ses intentions de l''intérieur. Vous avez vu ce que cache la direction ; n''attendez pas pour partir.',
    T5_6 = 'La lumière blessée du prince Ji : persévérer est profitable. Au centre du trigramme supérieur, ce brisé est le plus proche du tyran, et il n''a pas de soutien au deuxième rang. Contraint de rester, vous gardez votre pensée pour vous, sans jamais rien trahir de ce que vous croyez juste.',
    T6_6 = 'Aucune clarté, l''obscurité. Il est d''abord monté jusqu''au ciel, puis il s''est enfoncé dans la terre. Tout en haut, ce brisé est le maître obscur lui-même. Le dirigeant qui a éteint toute critique finit par tomber de tout son poids ; pour vous, le pouvoir injuste qui vous écrasait touche à sa fin.'
WHERE num = 36;

-- 37 : traits, du bas vers le haut, 9 6 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui a été blessé au-dehors revient chez lui pour se refaire. Après la Lumière blessée, la suite place donc les Gens de la maison.',
    Connexion = 'Le vent naît du feu et s''en va porter au-dehors ce qui brûle au foyer. Retournée, la figure devient les Regards divergents, la maison où l''on ne s''entend plus ; tous ses traits changés donnent le Dénouement. Les deuxième et cinquième traits, chacun à sa place, figurent la femme au-dedans et l''homme au-dehors.',
    Jugement = 'La persévérance de la femme est profitable. Le texte ancien confie la maison à celle qui en tient le centre, et la figure confirme : le brisé du deuxième rang, central et juste, en est le cœur. Pour vous, ce qui se joue ici se gagne par une tenue patiente, au quotidien, plutôt que par des éclats.',
    CommentDecision = 'Le commentaire ancien voit dans la maison un État en petit : que le père soit père, le fils fils, l''aîné aîné, l''époux époux, l''épouse épouse, et le monde sera réglé. Chacun tient son rôle, nul n''usurpe celui d''un autre. Dans votre foyer comme dans une petite équipe, clarifiez qui fait quoi avant de chercher qui a tort.',
    Image = 'Du feu s''élève le vent. L''homme de bien met de la substance dans ses paroles et de la constance dans sa conduite. La chaleur d''un foyer se répand par ce qu''on y vit réellement ; des enfants imitent ce qu''ils voient, non ce qu''on leur dit.',
    T1_9 = 'Des règles posées au seuil de la maison : le regret s''efface. Plein à sa place, au bas de la figure, ce trait répond au quatrième brisé. C''est au début d''une vie commune, d''une colocation ou de l''arrivée d''un enfant qu''on fixe les habitudes ; plus tard, les corriger coûtera bien davantage.',
    T2_6 = 'Elle ne poursuit rien au-dehors ; au centre de la maison, elle veille aux repas. Persévérer est heureux. Ce brisé central, à sa place, répond au souverain du cinquième rang. Vous n''avez pas besoin de briller : une présence fiable, un soin quotidien, des tâches menées à bien font tenir tout l''édifice.',
    T3_9 = 'Les gens de la maison sont durement grondés : regret, danger, mais bonheur. La femme et les enfants qui plaisantent sans retenue finissent dans la honte. Ce plein au sommet du feu est trop ferme, sans écho en haut. Mieux vaut une règle un peu sévère qu''un laisser-aller dont chacun souffrira.',
    T4_6 = 'Elle enrichit la maison : grand bonheur. Premier trait du vent, souple à sa place, ce brisé sert le souverain juste au-dessus de lui et répond au premier trait. Vous gérez bien le budget, vous prévoyez, vous épargnez : la prospérité du foyer vient de cette attention constante plus que d''un gros gain.',
    T5_9 = 'Le roi s''approche de sa maison. Ne craignez rien : heureux. Ferme au centre du trigramme supérieur, ce trait répond au brisé du deuxième rang : une autorité qui s''appuie sur l''affection. Un parent, un dirigeant qui entre dans la vie des siens sans les écraser, et la maison retrouve sa confiance.',
    T6_9 = 'Sincère et plein de dignité : au bout du compte, heureux. Ce dernier trait, ferme à une place souple, n''a pas de correspondant au troisième rang. L''aïeul, le fondateur, le chef de famille qui ne donne plus d''ordres : son exemple et son sérieux suffisent à tenir les plus jeunes. Soyez celui dont on respecte la parole.'
WHERE num = 37;

-- 38 : traits, du bas vers le haut, 9 9 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand la vie de la maison s''épuise, les siens se tournent le dos. Après les Gens de la maison viennent donc les Regards divergents.',
    Connexion = 'Flamme qui s''élève, eau du lac qui s''abaisse : leurs mouvements s''écartent. Deux filles, la cadette en bas et la moyenne en haut, vivent sous un même toit sans vouloir la même chose. Retournée, la figure redevient les Gens de la maison ; ses traits changés donnent le Pas entravé.',
    Jugement = 'Dans les petites choses, heureux. L''oracle ne promet pas de grande œuvre commune : les avis divergent trop. Mais il laisse ouverte une entente modeste sur des points précis. Un projet partagé avec quelqu''un qui ne vous ressemble pas, une famille recomposée : commencez par le minuscule.',
    CommentDecision = 'Le commentaire ancien montre que la différence a son fruit : ciel et terre se tiennent à distance, et ils font pourtant une seule œuvre ; l''homme et la femme sont distincts, et leur volonté se rejoint. Les êtres sont divers, leurs affaires se répondent. Une divergence bien tenue éclaire plus qu''un accord de façade.',
    Image = 'Le feu en haut, le lac en bas. L''homme de bien s''associe aux autres tout en gardant ce qui le distingue. Être d''un groupe ne vous oblige pas à en penser ce que tout le monde pense ; vous pouvez vous allier sans vous fondre.',
    T1_9 = 'Le regret s''efface. Le cheval perdu, ne le poursuivez pas : il reviendra de lui-même. Voir des gens mauvais : pas de faute. Ferme à sa place, ce trait du bas n''a pas d''écho au quatrième, ferme lui aussi. Un ami fâché, un client parti : laissez-les revenir, et ne fuyez pas ceux qui vous veulent du mal.',
    T2_9 = 'Il rencontre son maître dans une ruelle : pas de faute. Ce plein central, à une place souple, répond au souverain brisé du cinquième rang, mais la voie officielle est fermée. Un entretien informel, une rencontre fortuite dans un couloir : le lien se renoue par un chemin détourné, et c''est très bien ainsi.',
    T3_6 = 'On voit la charrette tirée en arrière, les bœufs retenus ; l''homme a le front marqué et le nez coupé. Pas de début, mais une fin. Brisé à une place ferme, serré entre deux pleins, ce trait est empêché de toutes parts. Tout commence mal pour vous, mais votre correspondant du sommet vous rejoindra.',
    T4_9 = 'Isolé par la discorde, il rencontre un homme de bien, et tous deux se font confiance. Danger, mais pas de faute. Ferme sans être à sa place, ce trait est seul : son correspondant du bas est ferme aussi. Un allié inattendu, un collègue d''un autre service partage vos vues ; fiez-vous-y, prudemment.',
    T5_6 = 'Le regret s''efface. Celui de son clan mord à travers la peau : aller vers lui, quelle faute ? Souple au centre, ce souverain répond au deuxième trait plein. Le malentendu était mince comme une peau : une parente, un ancien camarade franchit la distance, et il suffit que vous alliez à sa rencontre.',
    T6_9 = 'Isolé, il croit voir un porc crotté de fange, un chariot chargé de spectres. Il bande l''arc, puis le détend : l''homme venu n''est pas un pillard, il vient demander une épouse. En allant, il rencontre la pluie : heureux. Au sommet, ce plein imagine le pire. Vos soupçons déforment tout ; l''orage de la méfiance crève et vous apaise.'
WHERE num = 38;

-- 39 : traits, du bas vers le haut, 6 6 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Là où l''on se tourne le dos, les pas deviennent difficiles. Après les Regards divergents vient donc le Pas entravé.',
    Connexion = 'L''eau au-dessus de la montagne : devant, le gouffre ; derrière, la paroi. Retournée, la figure donne le Dénouement, où l''obstacle cède ; tous ses traits changés donnent les Regards divergents. Le caractère montre un pied qui boite.',
    Jugement = 'Le sud-ouest est profitable, le nord-est ne l''est pas ; il est profitable de voir le grand homme ; persévérer est heureux. Le sud-ouest, pays plat de la terre, invite à reculer vers le facile ; le nord-est, pays de la montagne, à s''obstiner. Cherchez conseil auprès d''une personne plus avisée plutôt que de forcer.',
    CommentDecision = 'Le commentaire ancien loue celui qui voit le danger et sait s''arrêter : c''est là une vraie sagesse. Au cinquième rang, le trait ferme est central et juste : le guide existe. L''obstacle est une épreuve du moment qui demande une méthode : s''arrêter, s''entourer, repartir par le bon côté. Un chantier bloqué ne se débloque pas à coups de pied.',
    Image = 'L''eau sur la montagne. L''homme de bien se retourne vers lui-même et cultive sa vertu. Quand le dehors résiste, il reste une direction où l''on avance toujours : le travail sur soi, la formation, la révision de ses propres erreurs.',
    T1_6 = 'Aller, c''est l''obstacle ; revenir, c''est l''éloge. Brisé à une place ferme, au plus bas, ce trait n''a pas d''appui au quatrième rang, brisé lui aussi. Avant de vous lancer dans un dossier compliqué ou une démarche risquée, attendez : on vous saura gré d''avoir su patienter.',
    T2_6 = 'Le serviteur du roi, obstacle après obstacle, et non pour lui-même. Central et à sa place, ce brisé répond au souverain ferme du cinquième rang, qui est au cœur du péril. Vous affrontez des difficultés qui ne sont pas les vôtres, pour un chef, un parent, une cause ; on ne vous reprochera rien.',
    T3_9 = 'Aller, c''est l''obstacle ; alors il revient. Seul trait plein du trigramme inférieur, au sommet de la montagne, ce trait est le soutien des deux brisés d''en dessous, et son lien au sixième ne suffit pas à le faire partir. Restez auprès des vôtres : votre présence leur est plus utile qu''une aventure.',
    T4_6 = 'Aller, c''est l''obstacle ; revenir, c''est s''unir. Ce brisé, à sa place, entre dans l''eau, mais il est voisin du troisième trait plein. Plutôt que de partir seul, revenez vers les personnes sûres qui vous entourent ; ensemble, vous affronterez ce que vous ne pouvez franchir isolé.',
    T5_9 = 'Dans le plus grand obstacle, des amis viennent. Au centre de l''eau, ce plein est au cœur du danger, mais il est juste et il répond au deuxième trait. Quand la situation est la plus grave, une maladie ou une faillite, l''aide arrive de ceux que vous avez traités loyalement.',
    T6_6 = 'Aller, c''est l''obstacle ; revenir, c''est le grand. Heureux ; il est profitable de voir le grand homme. Au sommet, ce brisé n''aurait qu''à partir, mais il se tourne vers le souverain. Au lieu de quitter l''affaire, mettez votre expérience au service de celui qui la conduit.'
WHERE num = 39;

-- 40 : traits, du bas vers le haut, 6 9 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Aucune entrave ne dure sans fin ; un jour elle se défait. Après le Pas entravé vient donc le Dénouement.',
    Connexion = 'Le tonnerre éclate au-dessus de l''eau, l''orage crève et l''air s''allège. Retournée, la figure devient le Pas entravé ; tous ses traits changés donnent les Gens de la maison. L''eau n''est plus devant le tonnerre, elle est derrière lui : le mouvement a traversé le péril.',
    Jugement = 'Le sud-ouest est profitable. S''il n''y a plus rien à faire, revenir est heureux ; s''il reste à faire, la promptitude est heureuse. L''oracle demande de ne pas prolonger la crise : une fois le nœud défait, on retourne à la vie ordinaire, ou bien l''on règle vite ce qui reste.',
    CommentDecision = 'Le commentaire ancien lie le dénouement au mouvement qui sort du danger : quand ciel et terre relâchent leur étreinte, l''orage éclate, et les bourgeons de tous les arbres fendent leur enveloppe. Un procès qui se termine, une convalescence, une dette soldée : ne laissez pas traîner ce qui peut être clos.',
    Image = 'Le tonnerre et la pluie se lèvent. L''homme de bien pardonne les fautes et fait grâce des crimes. Après la tension, il est temps de lever les griefs : un divorce apaisé, une rancune lâchée, une sanction allégée libèrent autant celui qui pardonne que celui qui est pardonné.',
    T1_6 = 'Pas de faute. Brisé au plus bas, à une place ferme, ce trait répond au quatrième plein : il a de quoi s''appuyer. Le texte ancien n''en dit pas davantage. Au sortir d''une crise, restez tranquille, reprenez des forces, ne rouvrez pas le dossier clos.',
    T2_9 = 'À la chasse, il prend trois renards et reçoit une flèche jaune ; persévérer est heureux. Ce plein central répond au souverain souple du cinquième rang : il est chargé de débusquer la ruse. Vous démasquez des flatteurs ou des tricheurs ; la récompense est de garder le droit chemin.',
    T3_6 = 'Le portefaix qui voyage en voiture avec sa charge au dos appelle les voleurs ; persévérer est humiliant. Brisé à une place ferme, au sommet de l''eau, ce trait tient une position qu''il n''a pas méritée. Une réussite trop voyante, un train de vie au-dessus de vos moyens : cela excite les convoitises.',
    T4_9 = 'Défaites-vous de votre gros orteil : un ami viendra, et la confiance s''établira. Ce plein, à une place souple, est lié au premier brisé, qui l''alourdit. Une vieille relation qui vous tire vers le bas, un associé douteux : en vous en éloignant, vous rendez possible une alliance digne de ce nom.',
    T5_6 = 'L''homme de bien sait se défaire : heureux ; il se montre digne de confiance même aux yeux des gens de peu. Souple au centre, ce souverain répond au deuxième plein. Vous tranchez dans ce qui vous encombre, et même ceux qui en profitaient comprennent votre résolution.',
    T6_6 = 'Du haut du rempart, le prince vise un faucon ; il l''abat, et tout est profitable. Au sommet, ce brisé à sa place n''a plus qu''à agir au moment exact. L''obstacle ultime est une personne haut placée et nuisible : attendez d''être prêt, puis agissez d''un seul coup, sans hésiter.'
WHERE num = 40;

-- 41 : traits, du bas vers le haut, 9 9 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le relâchement qui suit le dénouement laisse toujours échapper quelque chose. Après le Dénouement vient donc Réduire à propos.',
    Connexion = 'Un lac au pied d''une montagne : l''eau creuse le bas et nourrit la pente. Le troisième trait plein est monté au sommet : le bas s''appauvrit pour le haut. Retournée, la figure donne l''Accroissement ; ses traits changés donnent l''Attrait mutuel, la même paire de trigrammes dans l''autre sens.',
    Jugement = 'Réduire avec sincérité : grand bonheur, pas de faute, on peut persévérer, il est profitable d''avoir où aller. À quoi s''en servir ? Deux bols de grain suffisent pour l''offrande. Le texte ancien accepte une pauvreté honnête : moins de moyens, mais une intention entière. Pour vous, l''essentiel survit aux restrictions.',
    CommentDecision = 'Le commentaire ancien insiste sur le temps : réduire le ferme, accroître le souple, remplir et vider, tout a son heure. Se contenter de peu ne vaut rien en soi ; cela devient juste quand les circonstances la demandent. Budget serré, régime, désencombrement : faites-le maintenant que c''est utile, pas par principe.',
    Image = 'Au pied de la montagne, un lac. L''homme de bien maîtrise sa colère et bride ses désirs. L''eau qui s''évapore du lac nourrit la pente ; ce que vous retranchez de vos emportements et de vos envies nourrit vos relations et votre santé.',
    T1_9 = 'Quand l''affaire est finie, partir vite : pas de faute. Mais mesurez ce que vous retranchez. Plein à sa place, au bas de la figure, ce trait aide le quatrième brisé qui lui répond. Vous rendez service à un proche ; faites-le sans vous attarder, et sans vous dépouiller plus que nécessaire.',
    T2_9 = 'Persévérer est profitable ; entrer en campagne est funeste. On peut accroître sans rien retrancher de soi. Ferme au centre, ce trait répond au souverain souple. Vous aiderez mieux un parent, un ami ou un employeur en restant solide et fidèle à vous-même qu''en vous sacrifiant pour lui.',
    T3_6 = 'Trois qui marchent ensemble perdent l''un d''eux ; un seul qui marche trouve son compagnon. Ce brisé, au sommet du lac, répond au plein d''en haut. Une amitié à trois, une association à trois partenaires : l''un finit par s''écarter. À deux, vous allez plus loin.',
    T4_6 = 'Il réduit son mal ; se hâter amène la joie. Pas de faute. Souple à sa place, ce trait répond au premier plein, qui vient l''aider. Une mauvaise habitude, un défaut qui vous gêne, un souci de santé : laissez quelqu''un vous aider à le corriger, et faites-le vite, tant que c''est simple.',
    T5_6 = 'On l''accroît : dix paires de carapaces de tortue ne sauraient s''y opposer. Grand bonheur dès l''origine. Souple au centre, ce souverain reçoit l''aide du deuxième plein. Présages et conseils concordent tous : un soutien inattendu vous arrive, vous n''avez qu''à l''accepter avec simplicité.',
    T6_9 = 'Accroître sans rien retrancher : pas de faute. Persévérer est heureux, il est profitable d''avoir où aller. On gagne des serviteurs qui ne font pas une maison. Au sommet, ce plein a fini de recevoir et commence à donner. Vous servez sans calcul une œuvre commune ; beaucoup vous suivent.'
WHERE num = 41;

-- 42 : traits, du bas vers le haut, 9 6 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'On ne réduit pas sans fin : la réduction menée à son terme finit par tourner en gain. Après Réduire à propos vient donc l''Accroissement.',
    Connexion = 'Le vent au-dessus du tonnerre : les deux se renforcent. Un trait plein est descendu d''en haut jusqu''au bas de la figure, le haut s''appauvrit pour le bas. Retournée, la figure devient Réduire à propos ; ses traits changés donnent la Constance.',
    Jugement = 'Avoir où aller est profitable ; passer le grand fleuve est profitable. L''oracle est franc : le moment est aux projets et aux grandes traversées. Le surcroît vient d''en haut et se répand en bas. Lancez l''affaire, déménagez, investissez : les conditions portent vers l''avant.',
    CommentDecision = 'Le commentaire ancien dit que réduire le haut pour accroître le bas réjouit le peuple sans limite. Le ciel donne et la terre produit, et leur croissance n''a pas de bornes, tant qu''elle suit le temps. Si vous dirigez, partagez le gain avec ceux qui travaillent ; c''est ainsi qu''il dure.',
    Image = 'Le vent et le tonnerre. L''homme de bien, voyant le bien, s''y porte ; s''il a des fautes, il les corrige. Le vent attise le tonnerre, le tonnerre donne force au vent : imiter ce qui est bon et réparer ses torts sont deux élans qui s''entretiennent.',
    T1_9 = 'Il est profitable d''entreprendre une grande œuvre : grand bonheur dès l''origine, pas de faute. Au bas de la figure, ce plein est celui qui est descendu d''en haut, à sa place, et lié au quatrième. Un crédit, une aide reçue : employez-les à un vrai projet, et réussissez-le tout à fait.',
    T2_6 = 'On l''accroît : dix paires de carapaces de tortue n''y peuvent rien. Persévérer toujours est heureux. Le roi le présente au Souverain d''en haut : heureux. Central, à sa place, ce brisé répond au cinquième plein. Une faveur durable vous arrive ; restez égal à vous-même pour la mériter.',
    T3_6 = 'On l''accroît par des malheurs : pas de faute. Sincère, marchant au milieu, il avertit le prince avec la tablette de jade. Brisé à une place ferme, au sommet du tonnerre, ce trait profite d''une crise. Un accident, une perte vous font grandir ; dites franchement ce qui s''est passé.',
    T4_6 = 'Il marche au milieu et avertit le prince, qui le suit. Il est profitable de servir d''appui pour déplacer la capitale. Ce brisé à sa place, près du souverain, sert de relais. Déménager un service, réorganiser une famille autour d''un nouveau lieu : votre conseil est écouté.',
    T5_9 = 'Avec un cœur sincère et bienveillant, ne demandez rien : grand bonheur. On reconnaît ma vertu avec sincérité. Ferme et central, ce souverain répond au deuxième trait. Vous donnez sans demander de comptes ; la reconnaissance vient d''elle-même, et elle est solide parce que personne ne l''a exigée.',
    T6_9 = 'Personne ne l''accroît ; quelqu''un le frappe. Il n''a pas de cœur constant : funeste. Au sommet, ce plein veut encore recevoir quand l''heure est au don. L''avidité, l''exigence toujours renouvelée, l''opinion qui change selon l''intérêt isolent ; vous risquez de vous faire attaquer si vous continuez à prendre.'
WHERE num = 42;

-- 43 : traits, du bas vers le haut, 9 9 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'L''accroissement poursuivi sans fin fait sauter les digues. Après l''Accroissement vient donc la Décision tranchée.',
    Connexion = 'Le lac monté jusqu''au ciel, prêt à crever en averse. Cinq pleins montent vers un seul brisé resté en haut. Retournée, la figure devient la Rencontre imprévue, où un brisé s''insinue par le bas ; ses traits changés donnent l''Effritement, son image exacte en négatif.',
    Jugement = 'Il faut le proclamer à la cour du roi, crier sincèrement qu''il y a danger, et prévenir sa propre ville. Prendre les armes n''est pas profitable ; avoir où aller l''est. Le mal se chasse au grand jour, par la parole, non par la violence. Pour vous, annoncez votre décision ouvertement.',
    CommentDecision = 'Le commentaire ancien voit le ferme trancher le souple, la fermeté unie à la joie, la résolution unie à l''harmonie. Le dernier brisé est la dernière résistance, et l''on gagnerait à ne pas lui donner les armes du combat. Un abus à dénoncer, un collègue malhonnête : procédez par écrit, avec témoins.',
    Image = 'Le lac est monté jusqu''au ciel. L''homme de bien distribue ses richesses à ceux d''en bas et se garde de s''asseoir sur ses mérites. Quand l''eau est si haute, elle déborde ; qui retient trop finit par tout perdre, qui partage à temps garde de l''influence.',
    T1_9 = 'Vigoureux dans les orteils qui avancent, il part sans être de taille, et commet une faute. Plein à sa place, tout en bas, ce trait n''a pas d''écho au quatrième rang. Une jeune recrue qui veut déjà dénoncer, un militant sans appui : votre cause est juste, votre position ne l''est pas encore.',
    T2_9 = 'Un cri d''alarme ; la nuit, des armes. Ne craignez rien. Ferme au centre, ce trait veille sans s''emballer. Vous avez prévu le pire, renforcé vos défenses, prévenu les vôtres : quand l''attaque vient, de nuit, par surprise, elle ne vous prend pas au dépourvu.',
    T3_9 = 'Vigueur dans les pommettes : funeste. L''homme de bien se décide. Seul en route, il rencontre la pluie et s''y mouille ; on lui en veut, pas de faute. Ce plein est lié au brisé d''en haut, qu''il faudrait trancher. Vous gardez un contact avec celui qu''on condamne ; cela vous vaut des soupçons, mais votre décision est sûre.',
    T4_9 = 'Les cuisses sans peau, il marche en hésitant. S''il se laissait conduire comme un mouton, le regret s''effacerait ; il entend ces paroles et n''y croit pas. Ferme à une place souple, ce trait n''a pas de soutien. Vous ne voulez ni avancer ni suivre ; écoutez pourtant celui qui vous conseille.',
    T5_9 = 'Le pourpier des champs, il le tranche résolument : marchant au milieu, il reste sans faute. Central et ferme, ce souverain est voisin immédiat du brisé du sommet. Une proximité gênante, un favori intrigant, une herbe qui repousse sans cesse : coupez net, sans haine, et tenez votre décision.',
    T6_6 = 'Aucun cri : à la fin, funeste. Ce dernier brisé, seul contre les cinq pleins, est ce qui doit partir. Une résistance muette, un mensonge qu''on croyait caché : sans appel à l''aide et sans aveu, il ne reste que la chute. Si vous êtes dans ce rôle, avouez avant qu''on vous démasque.'
WHERE num = 43;

-- 44 : traits, du bas vers le haut, 6 9 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Trancher, c''est aussi ouvrir la porte à ce qu''on n''attendait pas. Après la Décision tranchée vient donc la Rencontre imprévue.',
    Connexion = 'Le vent sous le ciel : il souffle partout, il touche toute chose. Un brisé est entré par le bas, sous cinq pleins. Retournée, la figure devient la Décision tranchée ; ses traits changés donnent le Retour de la lumière, où c''est un plein qui revient par le bas.',
    Jugement = 'La femme est puissante ; ne la prenez pas pour épouse. Le texte ancien met en garde contre ce qui entre en douce et grandira : un brisé qui vient d''en bas finira par gagner les cinq autres. Une influence séduisante, une habitude qui s''installe, un associé trop prenant : ne vous liez pas durablement.',
    CommentDecision = 'Le commentaire ancien voit aussi le bon côté : le ciel et la terre se rencontrent, et toutes choses se manifestent ; le ferme rencontre le centre et la justesse, et le monde entier prospère. La rencontre n''est pas mauvaise en soi, c''est l''attachement durable qui l''est. Accueillez l''inattendu, ne vous y enchaînez pas.',
    Image = 'Sous le ciel, le vent. Le prince fait connaître ses ordres aux quatre points de l''horizon. Le vent touche chaque lieu ; une parole claire doit parvenir à chacun. Si vous dirigez, faites savoir partout ce que vous décidez, plutôt que de laisser circuler des rumeurs.',
    T1_6 = 'Le retenir par un frein de métal : persévérer est heureux. S''il a où aller, on voit le malheur ; un porc maigre ne demande qu''à s''agiter. Ce brisé du bas est à une place ferme, et rien ne l''arrête encore. Une petite tentation, un vice naissant : freinez-le aujourd''hui, demain il vous mènera.',
    T2_9 = 'Un poisson dans le panier : pas de faute ; ce n''est pas profitable pour les hôtes. Ferme au centre, ce trait est le plus proche du brisé du bas, qu''il contient. Vous gardez pour vous une affaire délicate ou une personne trouble : ne la mettez pas en présence des autres.',
    T3_9 = 'Les cuisses sans peau, il avance en hésitant. Danger, mais pas de grande faute. Plein à sa place, sans correspondant en haut, ce trait est tenté par le brisé du bas qui n''est pas pour lui. Vous n''êtes pas à l''aise dans une situation ambiguë ; votre indécision vous protège d''un faux pas.',
    T4_9 = 'Pas de poisson dans le panier : il en naît le malheur. Ce plein, à une place souple, est lié au brisé du bas mais un autre l''a gardé. Vous perdez le contact avec ceux qui vous soutenaient, clients, électeurs, amis : au moment où vous aurez besoin d''eux, ils ne seront plus là.',
    T5_9 = 'Un melon enveloppé de feuilles de saule : la beauté est cachée, et quelque chose tombe du ciel. Ferme et central, ce souverain n''a pas de correspondant en bas. Il protège sans contraindre, comme le saule ombrage le fruit. Vous laissez mûrir une situation délicate avec tact, et la chance vient d''elle-même.',
    T6_9 = 'Il rencontre avec ses cornes : humiliation, pas de faute. Au sommet, ce plein est trop haut pour qu''on le rejoigne. Fier, cassant, il repousse ceux qui viennent à lui. Vous vous gardez du contact au prix de la solitude ; on vous trouve distant, au moins n''êtes-vous pas compromis.'
WHERE num = 44;

-- 45 : traits, du bas vers le haut, 6 6 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Les êtres qui se sont rencontrés finissent par former un groupe. Après la Rencontre imprévue vient donc la Foule réunie.',
    Connexion = 'Le lac posé sur la terre : les eaux s''amassent là où le sol les accueille. Deux pleins, au quatrième et au cinquième rang, rassemblent autour d''eux les quatre brisés. Retournée, la figure devient l''Ascension ; ses traits changés donnent la Grande Réserve.',
    Jugement = 'Succès. Le roi se rend à son temple ; il est profitable de voir le grand homme ; succès, la persévérance est profitable. Offrir de grandes victimes est heureux, avoir où aller est profitable. Une foule tient par un centre : un lieu, un rite, un chef digne. Rassemblez les vôtres autour de ce qui compte vraiment.',
    CommentDecision = 'Le commentaire ancien dit que la figure réunit la docilité et la joie, et qu''un trait ferme au centre trouve un écho. En contemplant ce qui rassemble, on voit les dispositions du ciel, de la terre et de tous les êtres. Un mariage, une fête de famille, un congrès : ils se réussissent autour d''un sens partagé, pas d''un simple programme.',
    Image = 'Sur la terre, le lac s''élève. L''homme de bien remet ses armes en état pour parer à l''imprévu. Là où le monde afflue, les frictions naissent : assurances à jour, règlement clair, personnes de confiance à l''entrée, avant que la foule n''arrive.',
    T1_6 = 'Sincère, mais pas jusqu''au bout : tantôt le désordre, tantôt le rassemblement. S''il appelle, une poignée de main le fait rire ; ne vous tourmentez pas, aller est sans faute. Ce brisé du bas, lié au quatrième plein, hésite parmi la foule. Un simple signe vers celui qui peut vous guider suffit.',
    T2_6 = 'Se laisser attirer : heureux, pas de faute. Avec sincérité, même une offrande modeste est profitable. Central et à sa place, ce brisé répond au souverain du cinquième rang, qui l''appelle. On vous propose de rejoindre un groupe, une œuvre : acceptez, un engagement sincère vaut mieux que de grands moyens.',
    T3_6 = 'On se réunit, mais dans les soupirs : rien n''est profitable. Aller est sans faute ; un peu d''humiliation. Brisé à une place ferme, au sommet de la terre, ce trait n''a pas de correspondant en haut. Vous vous sentez exclu d''un cercle ; allez vers le plus proche d''entre eux, quitte à faire le premier pas.',
    T4_9 = 'Grand bonheur, pas de faute. Ce plein, à une place souple, est tout près du souverain et réunit à lui les brisés d''en bas, dont le premier lui répond. Vous rassemblez beaucoup de gens sans en avoir le titre ; le succès est complet si vous le servez au profit de l''ensemble.',
    T5_9 = 'Rassemblé autour de celui qui occupe la place : pas de faute. Si la confiance manque, une rectitude grande et durable dès l''origine fait s''effacer le regret. Ferme et central, ce souverain répond au deuxième trait. Vous avez le titre sans toute l''adhésion : prouvez-la par des actes constants.',
    T6_6 = 'Soupirs et larmes : pas de faute. Au sommet, ce brisé est hors du cercle, sans correspondant au troisième rang. Vous êtes en dehors du groupe et vous le ressentez ; exprimez ce chagrin sans rancune, et l''on vous rouvrira la porte.'
WHERE num = 45;

-- 46 : traits, du bas vers le haut, 6 9 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand les êtres se réunissent et s''élèvent ensemble, c''est une montée. Après la Foule réunie vient donc l''Ascension.',
    Connexion = 'Dans la terre pousse le bois : la racine perce et l''arbre monte. Le vent en bas, souple et pénétrant, trouve place dans la terre docile d''en haut. Retournée, la figure redevient la Foule réunie ; ses traits changés donnent Sans arrière-pensée.',
    Jugement = 'Succès dès l''origine. Employez-vous à voir le grand homme, ne vous souciez de rien ; partir vers le sud est heureux. L''ascension n''a pas besoin d''être forcée, elle a seulement besoin de direction. Un avancement, une croissance régulière : allez voir ceux qui peuvent vous ouvrir la voie.',
    CommentDecision = 'Le commentaire ancien précise que le souple monte avec le temps, que la souplesse unie à la docilité fait grandir, que le ferme au centre trouve un écho. Le sud est le côté de la lumière, des grandes entreprises. Une carrière se construit pas à pas, par le bas et dans le bon sens.',
    Image = 'Au milieu de la terre pousse le bois. L''homme de bien, docile à sa vertu, accumule les petites choses jusqu''à devenir haut et grand. Un arbre grandit un anneau par an ; une compétence, un patrimoine, une réputation se font de la même façon.',
    T1_6 = 'Il monte, et on l''accueille : grand bonheur. Brisé à une place ferme, au plus bas, ce trait n''a pas de correspondant, mais les deux pleins au-dessus le portent. Vous débutez avec des protecteurs : stage, parrainage, premier emploi ; acceptez le soutien et montez avec ceux qui vous ont fait confiance.',
    T2_9 = 'Sincère, même une offrande modeste est profitable ; pas de faute. Ferme au centre du vent, ce trait répond au souverain souple. Votre valeur suffit, vous n''avez pas à l''habiller : un dossier sobre, une candidature simple, un geste sincère envers un supérieur vous feront monter mieux que des présents.',
    T3_9 = 'Il monte dans une ville vide. Plein à sa place, au sommet du vent, ce trait avance devant la terre qui ne lui oppose rien, et répond au brisé d''en haut. Rien ne vous arrête : marché sans concurrent, poste libre, terrain vierge. Montez, mais demandez-vous pourquoi la place était vide.',
    T4_6 = 'Le roi fait offrande sur le mont Qi : heureux, pas de faute. Souple, à sa place, dans le trigramme de la terre, ce trait sert le souverain et reçoit ceux qui montent. Vous êtes reconnu et chargé d''un rôle solennel : présider, représenter, transmettre ; remplissez-le avec gravité.',
    T5_6 = 'Persévérer est heureux : il monte les marches. Souple au centre, ce souverain répond au deuxième plein. Vous êtes arrivé haut ; il s''agit maintenant de continuer avec méthode, une étape après l''autre, sans sauter de marche, comme on gravit les degrés d''un palais.',
    T6_6 = 'Il monte dans l''obscurité : une persévérance sans relâche est profitable. Au sommet, ce brisé ne peut plus monter et continue pourtant. L''ambition qui ne sait plus où elle va, le travail sans fin : tournez cet élan vers votre perfectionnement, qui n''a pas de sommet.'
WHERE num = 46;

-- 47 : traits, du bas vers le haut, 6 9 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui monte sans s''arrêter finit par s''épuiser. Après l''Ascension vient donc la Détresse.',
    Connexion = 'Le lac au-dessus de l''eau : l''eau s''en est allée par le bas et le lac s''est tari. Les pleins sont enserrés par des brisés, la force est captive. Retournée, la figure donne le Puits du village ; ses traits changés donnent l''Ornement.',
    Jugement = 'Succès. Persévérance : pour le grand homme, heureux, pas de faute. On parle, et l''on n''est pas cru. Le texte ancien annonce une épreuve qui se traverse par la tenue, pas par les mots. Quand votre parole ne porte plus, laissez parler votre conduite : c''est elle qui vous sortira de là.',
    CommentDecision = 'Le commentaire ancien dit que le ferme est recouvert, mais que le grand homme garde sa joie au cœur du danger et ne perd pas ce qui le fait réussir. Seul l''homme de bien en est capable. Chômage, maladie, disgrâce : vous pouvez y perdre vos biens sans y perdre votre rectitude.',
    Image = 'Un lac sans eau. L''homme de bien engage sa vie pour accomplir sa volonté. Quand tout manque, reste la décision de ce pour quoi on vit : elle ne dépend de personne, et c''est elle qui remplira de nouveau le lac.',
    T1_6 = 'Les fesses meurtries par une souche, il entre dans une vallée sombre et reste trois ans sans rien voir. Brisé au plus bas, à une place ferme, ce trait s''enfonce. Le découragement vous cloue sur place et vous ferme les yeux ; la détresse dure autant que vous refusez de chercher une issue.',
    T2_9 = 'Accablé de vin et de mets, il voit venir l''homme aux genouillères rouges. Il est profitable de faire offrande ; partir en campagne est funeste, pas de faute. Plein au centre, ce trait manque non de biens, mais de sens. L''aisance vous pèse ; un appel viendra, répondez-y avec recueillement.',
    T3_6 = 'Accablé par la pierre, il s''appuie sur des ronces ; il rentre chez lui et ne voit pas sa femme : funeste. Brisé à une place ferme, entre deux pleins, ce trait n''a pas d''écho au sommet. Vous vous heurtez à l''obstacle, vous vous blessez aux appuis ; ne négligez pas votre foyer dans la lutte.',
    T4_9 = 'Il vient lentement, accablé dans un char de métal : humiliation, mais cela aboutit. Ce plein, à une place souple, veut rejoindre le premier trait, mais le deuxième, riche et lourd, le retarde. Les formalités, une hiérarchie pesante vous ralentissent ; vous arriverez au bout.',
    T5_9 = 'Nez et pieds coupés, il est accablé par l''homme aux genouillères pourpres ; lentement vient la joie. Il est profitable de faire offrande et sacrifice. Ferme au centre, ce souverain n''a pas d''écho en bas. Vous êtes empêché par le haut et le bas ; gardez votre recueillement, la joie viendra.',
    T6_6 = 'Accablé par des lianes, sur un sommet qui vacille, il se dit : si je bouge, je le regretterai. Le regret reconnu, partir est heureux. Ce brisé, à sa place en haut, se débat dans des liens fragiles. L''angoisse vous paralyse ; reconnaissez vos erreurs passées, puis agissez.'
WHERE num = 47;

-- 48 : traits, du bas vers le haut, 6 9 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui s''épuise en haut revient en bas chercher de quoi vivre. Après la Détresse vient donc le Puits du village.',
    Connexion = 'L''eau au-dessus du bois : le seau de bois plonge, puis revient chargé. Retournée, la figure redevient la Détresse, le lac à sec ; ses traits changés donnent Croquer ce qui fait obstacle. La structure même de la figure dessine un puits : deux pleins pour les parois, un brisé pour l''orifice.',
    Jugement = 'On change de ville, on ne change pas le puits. Rien n''y est perdu, rien n''y est gagné ; on va, on vient, et l''on puise. Si la corde n''arrive pas jusqu''à l''eau, ou si la jarre se brise : funeste. Ce qui nourrit tout le monde doit être entretenu ; négligé, il ne sert plus.',
    CommentDecision = 'Le commentaire ancien dit que le puits nourrit sans s''épuiser. Le trait ferme au centre le fait tenir ; mais arriver sans puiser, c''est n''avoir rien fait. Votre métier, votre formation, vos liens de fond sont votre puits : l''entretien régulier compte plus que les changements d''adresse.',
    Image = 'L''eau au-dessus du bois. L''homme de bien encourage le peuple à l''ouvrage et l''exhorte à s''entraider. Comme les racines font monter la sève, une communauté vit d''un échange constant ; dans votre quartier, votre équipe, votre famille, organisez l''entraide.',
    T1_6 = 'La vase du puits : on n''y boit pas. Au vieux puits, pas même un oiseau. Brisé au plus bas, sans correspondant au quatrième rang, ce trait est le fond boueux. Un savoir dépassé, une compétence laissée en friche, une relation abandonnée : personne ne vient plus y puiser ; faites-en la révision.',
    T2_9 = 'Au trou du puits, on tire sur de petits poissons ; la cruche est fêlée et fuit. Ferme au centre, ce trait n''a pas d''écho au cinquième rang, ferme aussi. Vos talents sont réels, mais vous les gaspillez à des tâches sans valeur ou avec de mauvais outils ; réparez la cruche.',
    T3_9 = 'Le puits est curé, et l''on n''y boit pas : mon cœur s''en afflige, car on pourrait y puiser. Si le roi était clairvoyant, tous en profiteraient. Plein à sa place, ce trait répond au sommet. Vous êtes prêt, compétent, mais ignoré ; un dirigeant avisé saurait vous employer.',
    T4_6 = 'Le puits est muré de neuf : pas de faute. Souple, à sa place, ce trait sans correspondant en bas travaille pour le souverain juste au-dessus. Une période de travaux, de formation, de remise en ordre : vous ne servez pas encore, mais vous préparez ce qui servira.',
    T5_9 = 'Le puits est limpide : on boit à sa source froide. Ferme au centre, ce souverain est l''eau claire elle-même. Votre travail est utile et reconnu, votre parole est fraîche et juste : les autres viennent y puiser. Il reste à ce que l''on remonte vraiment le seau.',
    T6_6 = 'On puise au puits, et l''on ne le couvre pas ; la confiance est là : grand bonheur dès l''origine. Au sommet, ce brisé est l''orifice ouvert à tous. Vous partagez sans restriction ce que vous avez : savoir, temps, biens ; plus on y puise, plus l''eau reste claire.'
WHERE num = 48;

-- 49 : traits, du bas vers le haut, 9 6 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un puits s''envase s''il n''est jamais renouvelé. Après le Puits du village vient donc la Mue, le changement en profondeur.',
    Connexion = 'Le feu dans le lac : chacun menace l''autre, la flamme tarit l''eau, l''eau noie la flamme. Deux filles, la moyenne en bas et la cadette en haut, ne peuvent pas cohabiter. Retournée, la figure devient le Chaudron rituel, ce que la mue rend possible ; ses traits changés donnent l''Inexpérience à instruire.',
    Jugement = 'Au jour venu, on vous croit. Succès dès l''origine, la persévérance est profitable, le regret s''efface. Le caractère désigne la peau de bête qui se dépouille de ses poils. Un changement profond n''est accepté qu''au moment où il est devenu nécessaire : préparez-le, puis attendez l''heure.',
    CommentDecision = 'Le commentaire ancien rappelle que le ciel et la terre changent et que les quatre saisons s''accomplissent, et que les fondateurs de dynasties changèrent le mandat selon le ciel, en accord avec les hommes. Réorganisation, changement de vie, rupture : elle est juste si elle répond à un besoin réel, reconnu par ceux qu''elle touche.',
    Image = 'Dans le lac, le feu. L''homme de bien règle le calendrier et rend claires les saisons. Chaque transformation a son heure ; tenir son agenda, marquer les étapes, annoncer les dates, c''est rendre le changement lisible pour tous.',
    T1_9 = 'On l''attache avec du cuir jaune de bovin. Plein à sa place, au bas de la figure, ce trait n''a pas d''écho au quatrième. Trop tôt pour changer quoi que ce soit : vous n''avez ni appui ni autorité. Restez tenu par le devoir et la mesure, comme dans un cuir solide.',
    T2_6 = 'Au jour venu, on fait la mue ; partir en campagne est heureux, pas de faute. Central, à sa place, ce brisé répond au souverain ferme du cinquième rang. Le moment est mûr et l''appui existe : vous pouvez engager la réforme, le déménagement, la reconversion longtemps préparés.',
    T3_9 = 'Partir en campagne est funeste, persévérer est dangereux. Quand la parole de la mue a fait trois fois le tour, on vous croit. Plein au sommet du feu, ce trait est impatient. Avant d''imposer le changement, expliquez-le, puis expliquez-le encore ; l''adhésion se gagne par la patience.',
    T4_9 = 'Le regret s''efface ; la confiance est là, on change le mandat : heureux. Premier trait du lac, ferme à une place souple, ce trait franchit la frontière entre le bas et le haut. La transformation se fait maintenant, et l''on vous croit : n''hésitez plus.',
    T5_9 = 'Le grand homme mue comme le tigre : avant même de consulter l''oracle, on lui fait confiance. Ferme et central, ce souverain répond au deuxième brisé. Le changement est si évident, si éclatant qu''il convainc sans débat : un nouveau directeur au style net, un projet dont la justesse saute aux yeux.',
    T6_6 = 'L''homme de bien mue comme la panthère, l''homme de peu change de visage. Partir en campagne est funeste ; rester et persévérer est heureux. Au sommet, ce brisé voit le changement accompli. Les uns se transforment vraiment, les autres font semblant ; n''allez pas plus loin, consolidez.'
WHERE num = 49;

-- 50 : traits, du bas vers le haut, 6 9 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne transforme mieux les choses que la cuisson : après la Mue vient donc le Chaudron rituel, où le cru devient mets et offrande.',
    Connexion = 'Le feu sur le bois : la flamme prend et la cuisine se fait. La figure dessine le vase rituel : le brisé du bas en fait les pieds, les trois pleins le ventre, le brisé du cinquième rang les anses, le plein du sommet l''anneau. Retournée, elle donne la Mue ; ses traits changés donnent les Débuts laborieux.',
    Jugement = 'Grand bonheur dès l''origine ; succès. Le chaudron sert à cuire pour les ancêtres et pour nourrir les sages : il est le signe de l''ordre établi. Le texte est bref, l''augure excellent. Votre travail est en train de nourrir, de former, de servir une communauté : c''est un moment de grâce.',
    CommentDecision = 'Le commentaire ancien dit que le saint fait cuire pour offrir au Souverain d''en haut et fait grande cuisine pour nourrir les sages. Le souple monte au centre et répond au ferme d''en bas. Une institution, une maison, une entreprise qui se consacre à ce qui la dépasse et qui nourrit ses talents.',
    Image = 'Au-dessus du bois, le feu. L''homme de bien rectifie sa position et affermit ce qui lui est confié. Un chaudron bancal renverse tout ; d''abord tenir droit sa place, ensuite accomplir sa mission, comme le vase ne cuit que posé d''aplomb.',
    T1_6 = 'Le chaudron renversé, pieds en l''air : l''occasion de jeter ce qui croupissait au fond. On prend une concubine pour avoir un fils ; pas de faute. Brisé à une place ferme, ce trait s''appuie sur le quatrième plein. Un renversement vous permet de faire le ménage ; ce qui semblait honteux s''avère utile.',
    T2_9 = 'Le chaudron est plein. Mon compagnon est malade, mais il ne peut pas m''atteindre : heureux. Ferme au centre, ce trait répond au souverain souple. Vous avez de quoi faire ; les envieux autour de vous ne vous nuiront pas si vous gardez l''œil sur ce qui mijote.',
    T3_9 = 'Les anses du vase ont été modifiées, impossible de le porter ; la graisse de faisan n''est pas mangée. La pluie viendra, le regret s''effacera, et ce sera heureux. Plein au sommet du bois, ce trait n''a pas de correspondant. Votre talent reste sans usage ; la reconnaissance tardera, mais viendra.',
    T4_9 = 'Le chaudron a le pied brisé, le mets du prince se renverse, et son visage ruisselle : funeste. Ferme à une place souple, ce trait est chargé d''une tâche trop lourde, et son correspondant du bas est faible. Un poste trop grand, un engagement au-dessus de vos forces : refusez avant de tout renverser.',
    T5_6 = 'Le chaudron a des anses jaunes et des anneaux de métal : la persévérance est profitable. Souple au centre, ce souverain répond au deuxième plein. Une direction modeste mais solide, des collaborateurs fiables : vous avez ce qu''il faut pour porter l''ouvrage, continuez.',
    T6_9 = 'Le chaudron a des anneaux de jade : grand bonheur, tout est profitable. Au sommet, ce plein à une place souple unit la dureté à la douceur. Le couronnement d''une œuvre, un honneur mérité, une sagesse reconnue : tout ce que vous avez nourri vous revient.'
WHERE num = 50;

-- 51 : traits, du bas vers le haut, 9 6 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'La garde des vases rituels revient à l''aîné des fils, que figure le trigramme du tonnerre. Après le Chaudron rituel vient donc le Choc, le tonnerre.',
    Connexion = 'Le tonnerre redoublé : un plein surgit sous deux brisés, deux fois. Retournée, la figure devient l''Arrêt, la montagne ; ses traits changés donnent la Pénétration douce, le vent. Le mouvement en chaque trigramme vient d''en bas, comme un ébranlement qui monte du sol.',
    Jugement = 'Succès. Le choc vient, et l''on a peur ; ensuite on rit et l''on parle. Le tonnerre effraie à cent lieues à la ronde ; l''officiant ne lâche ni la cuiller ni le vin du sacrifice. L''épreuve secoue tout le monde ; vous restez maître de vos gestes, et la peur se change en soulagement.',
    CommentDecision = 'Le commentaire ancien dit que la peur, bien vécue, amène le bonheur, et que le rire qui la suit marque la règle retrouvée. Celui qui ne lâche pas le vase rituel peut garder le temple et le pays. Licenciement, accident, nouvelle brutale : la frayeur est normale, la tenue se choisit.',
    Image = 'Le tonnerre répété. L''homme de bien, dans la crainte et le tremblement, se corrige et s''examine. Le choc réveille ; profitez-en pour faire le point sur votre vie, votre santé, vos engagements, plutôt que de seulement attendre qu''il passe.',
    T1_9 = 'Le choc vient, et l''on a peur ; ensuite on rit et l''on parle : heureux. Plein à sa place, au bas de la figure, ce trait est la source même du mouvement. Le premier ébranlement vous saisit ; ressaisi, vous en ressortez plus solide et plus lucide.',
    T2_6 = 'Le choc vient : danger. Il perd des coquillages par centaines de milliers, monte sur les neuf collines ; ne les poursuivez pas, au septième jour vous les retrouverez. Brisé central, à sa place, juste au-dessus du plein qui gronde, ce trait fuit. Une perte d''argent : ne courez pas après, elle se réparera.',
    T3_6 = 'Le choc le laisse hébété. Si le choc le fait bouger, pas de malheur. Brisé à une place ferme, au sommet du premier tonnerre, ce trait n''a pas d''appui. L''événement vous sidère ; ne restez pas figé, un geste même modeste vous sortira de la stupeur.',
    T4_9 = 'Le tonnerre tombe dans la fange et s''y perd. Ferme à une place souple, pris entre quatre brisés, ce plein n''a pas de correspondant. Le sursaut tourne court : vous voulez réagir, mais vous vous empêtrez dans les détails et les hésitations. Dégagez-vous des circonstances avant de vouloir agir.',
    T5_6 = 'Le choc va et vient : danger. Rien n''est perdu, il y a de quoi faire. Souple au centre, ce souverain n''a pas d''écho en bas. Les secousses se répètent ; tenez-vous au centre, à votre devoir, et vous ne perdrez pas l''essentiel.',
    T6_6 = 'Le choc, le vacillement, les regards effarés : partir en campagne est funeste. Le choc ne frappe pas votre personne, mais votre voisin : pas de faute. Au sujet du mariage, on médit. Au sommet, ce brisé voit venir l''ébranlement de loin. Prenez vos précautions ; les critiques ne vous atteindront pas.'
WHERE num = 51;

-- 52 : traits, du bas vers le haut, 6 6 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne peut se mouvoir sans fin ; après l''ébranlement, il faut s''arrêter. Après le Choc, le tonnerre, vient donc l''Arrêt, la montagne.',
    Connexion = 'La montagne doublée : un plein au sommet de deux brisés, deux fois. Aucun trait ne répond à son correspondant, chacun tient sa place seul. Retournée, la figure devient le Choc, le tonnerre ; ses traits changés donnent la Joie partagée, le lac.',
    Jugement = 'Arrêter son dos, sans tenir compte de son corps ; il va dans sa cour et ne voit pas les siens : pas de faute. Le dos est la seule partie du corps qui ne voit pas, qui ne désire pas. Se tenir tranquille de l''intérieur, ne plus être tiré par ses désirs : voilà ce que l''oracle vous demande.',
    CommentDecision = 'Le commentaire ancien dit que s''arrêter quand il est temps de s''arrêter, avancer quand il est temps d''avancer, c''est ne pas manquer l''heure. Le haut et le bas se font face sans s''unir. Méditation, retraite, sabbat : vous faites une pause, non pour fuir mais pour être à votre place.',
    Image = 'Deux montagnes se touchent. L''homme de bien ne laisse pas ses pensées dépasser sa situation. Se soucier de ce qui est sous sa main, de ce que l''on peut faire ici et maintenant, calme l''agitation d''une pensée qui court partout.',
    T1_6 = 'Arrêter ses orteils : pas de faute ; une persévérance durable est profitable. Brisé à une place ferme, au plus bas, ce trait n''a pas de correspondant. Vous pensiez partir, dépenser, répondre : vous vous arrêtez avant le premier pas. Rien n''est encore engagé, gardez ce calme.',
    T2_6 = 'Arrêter ses mollets : il ne peut secourir celui qu''il suit, et son cœur n''est pas joyeux. Central et à sa place, ce brisé est entraîné par le plein au-dessus. Vous êtes lié à un supérieur qui fonce : vous ne pouvez ni l''arrêter ni le suivre, et cela vous pèse.',
    T3_9 = 'Immobiliser la taille, au point de déchirer la chair du dos : danger, le cœur étouffe. Plein au sommet de la montagne, ce trait coupe le haut du bas. Un calme forcé, une discipline rigide, un refus de tout sentiment : vous êtes bloqué en deux, et l''angoisse s''installe. Assouplissez.',
    T4_6 = 'Arrêter son tronc : pas de faute. Souple à sa place, sans correspondant, ce trait est entré dans la seconde montagne. Vous savez vous tenir tranquille jusqu''au cœur : rien ne vous agite, rien ne vous tente. Il vous reste à aider les autres à trouver ce calme.',
    T5_6 = 'Arrêter ses mâchoires : les paroles ont de l''ordre, le regret s''efface. Souple au centre, ce souverain retient la parole. Un entretien difficile, une négociation tendue, un conflit familial : dites seulement ce qui doit l''être, dans l''ordre, et rien ne sera à reprendre.',
    T6_9 = 'Arrêt généreux : heureux. Au sommet, ce plein achève la montagne et donne son sens à toute la figure. Le calme accompli, sans tension ni contrainte, donne de l''assise : un aîné apaisé, une décision prise en toute sérénité, vous savez vous arrêter pour de bon.'
WHERE num = 52;

-- 53 : traits, du bas vers le haut, 6 6 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne reste à l''arrêt pour toujours ; quand on repart, c''est peu à peu. Après l''Arrêt, la montagne, vient donc l''Avancée graduelle.',
    Connexion = 'Un arbre planté en montagne : sa croissance est lente, mais droite, visible de loin. Du deuxième au cinquième, chaque trait est à sa place. Retournée, la figure donne la Cadette qui se marie ; ses traits changés donnent la même, car ces deux figures sont à la fois l''inverse et l''opposée l''une de l''autre.',
    Jugement = 'La jeune fille se marie : heureux ; la persévérance est profitable. Les six rites du mariage ancien se suivaient dans l''ordre, sans en sauter un seul. L''oracle demande cette progression patiente, et il la bénit : un projet, une relation, une carrière qui se construisent étape par étape.',
    CommentDecision = 'Le commentaire ancien souligne qu''en avançant on trouve sa place, que le souverain ferme est central, et que l''arrêt intérieur uni à la souplesse extérieure fait qu''on ne s''épuise pas. Celui qui progresse ainsi corrige le pays. Fiançailles, formation longue, lente acquisition d''une clientèle : ne brûlez aucune étape.',
    Image = 'Sur la montagne, un arbre. L''homme de bien demeure dans une vertu digne et améliore les mœurs. On ne change pas les habitudes d''un quartier, d''une équipe ou d''une famille d''un coup : l''exemple qui dure en a raison, comme l''arbre finit par dominer le sommet.',
    T1_6 = 'L''oie sauvage avance vers la rive. Le petit est en danger, on parle contre lui : pas de faute. Brisé au plus bas, sans correspondant au quatrième rang, ce trait fait le premier pas, seul. Débutant critiqué, jeune recrue moquée : votre lenteur est une prudence, pas une faiblesse.',
    T2_6 = 'L''oie sauvage avance vers le rocher : elle boit et mange dans la paix, heureux. Central et à sa place, ce brisé répond au souverain du cinquième rang. Vous avez trouvé une position sûre et un revenu stable ; partagez-le, l''oie appelle les autres quand elle trouve à manger.',
    T3_9 = 'L''oie sauvage avance vers le plateau. Le mari part en campagne et ne revient pas, la femme enceinte n''enfante pas : funeste. Il est profitable de repousser les brigands. Plein au sommet de la montagne, sans écho en haut, ce trait va trop loin. Gardez-vous d''une aventure, protégez plutôt la maison.',
    T4_6 = 'L''oie sauvage avance vers l''arbre ; peut-être trouve-t-elle une branche plate : pas de faute. Souple, à sa place, sans correspondant, ce trait est dans une position qui ne convient pas à un oiseau palmé. Un poste provisoire, un logement de fortune : adaptez-vous avec souplesse.',
    T5_9 = 'L''oie sauvage avance vers la colline. Trois ans, la femme n''enfante pas ; à la fin, rien ne l''emporte sur elle : heureux. Ferme et central, ce souverain répond au deuxième trait, mais d''autres les séparent. Une union longtemps contrariée, un projet retardé : ce qui doit se faire se fera.',
    T6_9 = 'L''oie sauvage avance vers les hauteurs ; ses plumes peuvent servir aux danses rituelles : heureux. Au sommet, ce plein est sorti de la course. Le retraité qui transmet, l''aîné dont l''exemple sert : vous n''avez plus à avancer, votre parcours même devient un modèle pour les autres.'
WHERE num = 53;

-- 54 : traits, du bas vers le haut, 9 9 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Avancer, c''est arriver quelque part, et la jeune femme arrive dans la maison de son mari. Après l''Avancée graduelle vient donc la Cadette qui se marie.',
    Connexion = 'Tonnerre en haut, lac en bas : le fils aîné mène, la fille cadette suit, par attrait plus que par rite. Du deuxième au cinquième rang, chaque trait occupe la place de l''autre espèce. Retournée comme changée, la figure donne l''Avancée graduelle : le même couple, vu dans les deux sens.',
    Jugement = 'Partir en campagne est funeste : rien n''est profitable. Le texte ancien est sévère : la cadette entre dans une maison où elle n''aura pas le premier rang. Une situation subordonnée, acceptée par désir ou par nécessité : n''y cherchez pas à commander, vous perdriez ce que vous avez.',
    CommentDecision = 'Le commentaire ancien voit pourtant dans le mariage l''ordre même du monde, l''union du haut et du bas : sans union, les êtres ne naissent pas. Mais ici, l''émotion précède l''accord, les places sont inexactes. Un second mariage, une entrée dans une entreprise familiale : tenez-vous à votre place réelle.',
    Image = 'Au-dessus du lac, le tonnerre. L''homme de bien, en pensant à la fin durable, connaît ce qui s''use. Une relation née d''un élan s''use, faute de soin pour ce qui la ferait durer : considérez l''avenir avant de vous engager.',
    T1_9 = 'La cadette se marie comme seconde épouse ; un boiteux qui peut marcher ; partir en campagne est heureux. Plein à sa place, tout en bas, sans écho au quatrième, ce trait accepte le second rang. Un poste d''adjoint, une place discrète : vous y faites votre chemin.',
    T2_9 = 'Un borgne qui peut voir ; la persévérance est profitable à l''homme retiré. Ferme au centre, ce trait répond au souverain souple, qui ne le vaut pas. Vous êtes lié à quelqu''un de moins solide que vous ; restez fidèle à votre ligne, dans la discrétion, sans rien exiger.',
    T3_6 = 'La cadette se marie comme servante ; elle revient, et se marie comme seconde épouse. Brisé à une place ferme, au sommet du lac, ce trait n''a pas d''écho. Vous visiez plus haut que votre place réelle ; acceptez d''abord une position modeste, la vraie viendra ensuite.',
    T4_9 = 'La cadette laisse passer le terme : l''heure des noces, même tardive, arrivera. Ferme à une place souple, sans correspondant au premier rang, ce trait attend. Vous refusez un engagement qui ne vous convient pas ; rien ne presse, le bon viendra plus tard.',
    T5_6 = 'Le souverain Yi donne sa sœur en mariage : la robe de la princesse est moins belle que celle de la suivante. La lune est presque pleine : heureux. Souple au centre, ce souverain répond au deuxième plein. La simplicité vous honore plus que les atours ; ne cherchez pas à briller.',
    T6_6 = 'La femme porte la corbeille, vide ; l''homme égorge le mouton, sans qu''il saigne : rien n''est profitable. Au sommet, ce brisé n''a pas d''écho au troisième rang. Une union de façade, un contrat sans contenu, un rite sans foi : ne vous engagez pas dans une forme creuse.'
WHERE num = 54;

-- 55 : traits, du bas vers le haut, 9 6 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui trouve son lieu grandit et s''enrichit. Après la Cadette qui se marie vient donc la Plénitude.',
    Connexion = 'Le tonnerre au-dessus du feu : éclair et grondement à la fois, la clarté unie au mouvement. Retournée, la figure devient l''Étranger de passage, celui qui a perdu sa maison ; ses traits changés donnent Dissiper ce qui se fige.',
    Jugement = 'Succès ; le roi y parvient. Ne soyez pas triste : il faut être comme le soleil à midi. L''abondance est une cime, et le soleil à midi commence déjà à décliner. L''oracle vous demande de ne pas vous en inquiéter : rayonnez pleinement, tant que vous êtes au sommet.',
    CommentDecision = 'Le commentaire ancien constate que le soleil à son zénith décline, que la lune pleine décroît, que le ciel et la terre s''emplissent et se vident selon le temps. La plénitude est un instant, non un état. Succès professionnel, fortune, gloire : profitez-en pour éclairer et donner, non pour accumuler.',
    Image = 'Grondement et éclair frappent d''un même coup. L''homme de bien tranche les procès et applique les peines. La clarté du jugement unie à la rapidité de l''exécution : le moment est bon pour régler les affaires pendantes, sans tarder.',
    T1_9 = 'Il rencontre le maître qui lui est assorti ; même dix jours ensemble, pas de faute ; aller est honoré. Plein à sa place, au bas du feu, ce trait cherche le quatrième, plein comme lui. Un associé de même force : travaillez ensemble sans compter vos parts, l''entente portera.',
    T2_6 = 'Un écran si dense qu''en plein midi la Grande Ourse paraît. Aller éveille soupçons et méfiance ; avec sincérité, on l''éveille : heureux. Central, à sa place, ce brisé n''a pas d''écho au souverain souple. Votre chef est aveuglé ; ne le brusquez pas, persuadez-le par votre bonne foi.',
    T3_9 = 'Une tenture si lourde qu''à midi les plus petites étoiles se montrent. Il se casse le bras droit : pas de faute. Plein au sommet du feu, ce trait répond au brisé du sommet, qui ne peut rien. Un obstacle vous prive de vos moyens d''agir ; on ne vous en tiendra pas rigueur.',
    T4_9 = 'Le rideau est épais ; à midi on voit la Grande Ourse. Il rencontre son maître semblable à lui : heureux. Ferme à une place souple, ce trait touche le souverain obscurci. Dans une période trouble, vous trouvez un allié du même tempérament, et ensemble vous retrouvez la lumière.',
    T5_6 = 'Les talents viennent ; félicitations et louanges : heureux. Souple au centre, ce souverain sait attirer les brillants esprits d''en bas. Vous savez reconnaître les compétences et les accueillir ; l''entreprise, l''équipe, la maison prospèrent grâce à ceux que vous avez appelés.',
    T6_6 = 'Sa maison est pleine ; il cloisonne sa demeure. Il regarde par la porte : silence, personne ; trois ans sans voir : funeste. Au sommet, ce brisé s''enferme dans sa richesse. L''orgueil et la méfiance isolent ; ouvrez votre porte avant qu''il n''y ait plus personne pour frapper.'
WHERE num = 55;

-- 56 : traits, du bas vers le haut, 6 6 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'La grandeur poussée à bout perd sa demeure, et qui n''a plus de maison prend la route. Après la Plénitude vient donc l''Étranger de passage.',
    Connexion = 'Le feu sur la montagne : la flamme court d''herbe en herbe, la montagne reste. Retournée, la figure devient la Plénitude ; ses traits changés donnent la Juste Mesure. Au milieu du feu, le brisé figure l''hôte qui se conduit bien en terre étrangère.',
    Jugement = 'Petit succès. Pour l''étranger, persévérer est heureux. Loin de chez soi, on n''a ni appuis ni droits acquis ; le succès se limite à ce que la courtoisie et la droiture obtiennent. Voyage, mutation, exil : restez discret et correct, ce qui est possible le sera.',
    CommentDecision = 'Le commentaire ancien montre le souple qui obtient le centre au-dehors et qui suit le ferme, la fixité qui s''unit à la clarté. Le sens du temps de l''étranger est grand. Vous n''êtes pas chez vous : respectez les usages du lieu, ne prenez pas ce qui ne vous appartient pas.',
    Image = 'Sur la montagne, le feu. L''homme de bien est clair et prudent dans l''application des peines, et ne fait pas traîner les procès. Comme la flamme passe sans s''arrêter, un jugement ne doit pas s''attarder : tranchez vite et avec justesse, puis passez.',
    T1_6 = 'L''étranger s''occupe de vétilles : il attire ainsi le malheur. Brisé à une place ferme, au plus bas, ce trait se disperse en mesquineries. En voyage, chez vos hôtes, dans un nouveau poste : ne vous battez pas pour des détails, vous y perdriez votre dignité et vos appuis.',
    T2_6 = 'L''étranger arrive à l''auberge, il porte ses biens, il trouve un jeune serviteur fidèle. Central et à sa place, ce brisé a tout ce qu''il faut. Vous arrivez dans une ville, un emploi : un logement correct, de quoi vivre et une aide loyale vous attendent ; soyez reconnaissant.',
    T3_9 = 'L''auberge de l''étranger brûle ; il perd son jeune serviteur ; persévérer est dangereux. Plein au sommet de la montagne, sans écho en haut, ce trait est trop dur. Votre arrogance envers vos hôtes, vos employés, vos proches vous coûte tout : l''asile et la fidélité.',
    T4_9 = 'L''étranger a trouvé un abri ; il obtient de quoi vivre et une hache ; mon cœur n''est pas joyeux. Ferme à une place souple, ce trait répond au premier. Vous êtes installé, protégé, équipé, mais ce n''est pas chez vous ; la nostalgie reste, acceptez-la.',
    T5_6 = 'Il tire sur un faisan : une flèche se perd ; à la fin, il gagne renom et charge. Souple au centre, ce souverain sans écho en bas est ici l''étranger qui sait plaire. Un effort coûteux pour vous faire accepter, un présent offert : la reconnaissance vient, et avec elle un poste.',
    T6_9 = 'L''oiseau brûle son nid ; l''étranger rit d''abord, puis crie et pleure ; il perd son bœuf dans la facilité : funeste. Au sommet, ce plein a oublié qu''il n''est qu''un hôte. La désinvolture, le rire déplacé, la négligence vous font tout perdre en un instant.'
WHERE num = 56;

-- 57 : traits, du bas vers le haut, 6 9 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le voyageur sans demeure n''a d''autre ressource que de se glisser partout avec souplesse. Xùn, le vent qui pénètre, succède à Lǚ.',
    Connexion = 'Xùn redoublé : vent sur vent, un trait brisé sous deux pleins, deux fois. Retournée, la figure devient Duì, le lac ; ses traits inversés donnent Zhèn, le tonnerre. Ce que Zhèn obtient par secousse, Xùn l''obtient par infiltration patiente.',
    Jugement = 'Xùn réussit par de petites choses. Il est profitable d''avoir un but et de chercher l''appui d''une personne de valeur. Le consultant avancera par l''influence douce et continue plutôt que par l''éclat.',
    CommentDecision = 'Le vent redoublé représente l''ordre qui se répète jusqu''à être compris et suivi. Les traits fermes occupent le centre et les traits souples s''y soumettent : la souplesse est au service d''une direction claire. Une influence discrète mais soutenue pénètre plus loin qu''un coup de force. Encore faut-il savoir où l''on va, sinon la souplesse devient indécision.',
    Image = 'Un vent suit l''autre et pénètre partout. Le sage répète ses instructions et mène ses affaires avec suite. Une consigne comprise en profondeur vaut mieux que dix ordres bruyants.',
    T1_6 = 'On avance et l''on recule, sans se fixer. La décision ferme d''un soldat est ici ce qui profite : tranchez une bonne fois.',
    T2_9 = 'Pénétrer sous le lit. On fait appel à de nombreux devins et chamanes pour débusquer ce qui se cache : bonheur, aucune faute. Cherchez les influences occultes qui pèsent sur la situation et nommez-les.',
    T3_9 = 'Pénétrer encore et encore : humiliation. Ressasser sans décider use la volonté, et trop réfléchir empêche d''agir.',
    T4_6 = 'Les regrets s''effacent ; la battue rapporte du gibier des trois espèces. Une action menée à la fois avec humilité et avec énergie porte des fruits nombreux.',
    T5_9 = 'La constance est heureuse, les regrets s''effacent, tout est profitable. Sans bon commencement, on obtient une bonne fin : trois jours avant le changement, trois jours après, on vérifie ; bonheur.',
    T6_9 = 'Pénétrer sous le lit, et perdre ses biens et sa hache. S''insinuer trop loin dans les affaires cachées fait perdre ses moyens de trancher ; s''obstiner mène au malheur.'
WHERE num = 57;

-- 58 : traits, du bas vers le haut, 9 9 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui a pénétré au cœur des choses y trouve le contentement. Duì, la joie, succède à Xùn.',
    Connexion = 'Duì redoublé : lac sur lac, un trait brisé posé sur deux pleins, deux fois. C''est Xùn retourné ; ses traits inversés donnent Gèn, l''arrêt. La joie de Duì est ferme au-dedans et souple au-dehors.',
    Jugement = 'Duì est la joie partagée, qui réussit. La constance est favorable : une gaieté fondée sur la droiture tient, une gaieté de façade s''évente. Le consultant gagne les cœurs par une bonne humeur sincère.',
    CommentDecision = 'Les traits fermes au centre, les souples à l''extérieur : une amabilité qui repose sur un fond solide. Quand on précède les gens dans l''effort avec joie, ils oublient leur fatigue ; quand on les conduit au danger dans la joie, ils oublient la peur de la mort. La joie véritable entraîne, la flatterie corrompt. Le consultant doit se réjouir franchement, mais en restant droit.',
    Image = 'Deux lacs qui se touchent s''alimentent l''un l''autre. Le sage se réunit avec ses amis pour discuter et mettre en pratique ce qu''ils apprennent. L''échange vivant empêche la connaissance de tarir.',
    T1_9 = 'Une joie paisible, qui se suffit : bonheur. Le contentement qui ne demande rien à l''extérieur n''expose à aucune dépendance.',
    T2_9 = 'Une joie sincère : bonheur, les regrets s''effacent. En restant vrai, vous n''êtes pas entraîné par les plaisirs douteux qui vous entourent.',
    T3_6 = 'Une joie qui vient d''ailleurs : malheur. Courir après les distractions parce que le vide intérieur fait peur ne rassasie jamais.',
    T4_9 = 'On pèse les joies, et l''on n''est pas en paix. Choisir entre plaisirs élevés et plaisirs faciles met mal à l''aise ; une fois le mauvais écarté, on connaît une vraie joie.',
    T5_9 = 'Se fier à ce qui dégrade est dangereux. Même une position élevée ne protège pas des influences corruptrices ; méfiez-vous des flatteurs.',
    T6_6 = 'Une joie qui séduit et entraîne. Celui qui se laisse mener par l''attrait du moment ne décide plus de sa route ; à chacun de voir où cela le conduit.'
WHERE num = 58;

-- 59 : traits, du bas vers le haut, 6 9 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'La joie épanouie se répand et se disperse. Huàn, la dissolution, vient après Duì.',
    Connexion = 'Xùn, le vent, souffle au-dessus de Kǎn, l''eau : il ride la surface et disperse la glace. Retournée, la figure donne Jié, la mesure ; ses traits inversés donnent Fēng. Huàn dissout ce qui était figé, Jié pose les limites.',
    Jugement = 'Huàn dissipe ce qui sépare. Le souverain va honorer ses ancêtres au temple ; traverser le grand fleuve est profitable, tenir bon aussi. Le consultant dispose d''un moment où les raideurs se dissolvent ; il faut en profiter pour rassembler autour d''une vision commune.',
    CommentDecision = 'Ce qui divise les gens, ce sont les égoïsmes figés comme de la glace ; le vent doux et l''eau qui coule les font fondre. Le rite, la musique, le sentiment religieux ou une grande cause partagée rassemblent ceux que leurs intérêts opposaient. Le trait ferme au cinquième rang tient le centre : il y a une autorité pour unir. C''est l''heure de dissiper malentendus et rancunes, et de relancer un projet commun.',
    Image = 'Le vent passe sur l''eau et la fait bouger. Les anciens rois sacrifiaient au Seigneur d''en haut et élevaient des temples. Seul ce qui dépasse chacun peut réunir ce que l''intérêt particulier disperse.',
    T1_6 = 'On porte secours avec la force d''un cheval : bonheur. Intervenir tôt, avant que la division ne s''installe, est facile et efficace.',
    T2_9 = 'Au moment de la dispersion, on court vers ce qui peut servir d''appui. Retrouver une base solide, une personne ou un principe, fait disparaître les regrets.',
    T3_6 = 'Dissoudre son propre moi : aucun regret. Quand on se met au service d''une tâche plus grande, l''égoïsme se défait.',
    T4_6 = 'Dissoudre le lien avec sa faction : très grand bonheur. Quitter son clan pour le bien de tous permet de rassembler davantage, ce que l''on n''imagine pas d''ordinaire.',
    T5_9 = 'Comme la sueur se répand, un grand appel se diffuse. Le roi distribue ses réserves et demeure sans faute : une parole forte dissipe le désordre.',
    T6_9 = 'Dissoudre le sang, s''éloigner, sortir : sans faute. Écarter le danger de soi et des siens, en se mettant à distance à temps, est sage.'
WHERE num = 59;

-- 60 : traits, du bas vers le haut, 9 9 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'On ne peut pas se disperser sans fin ; il faut des limites. Jié, la mesure, succède à Huàn.',
    Connexion = 'Kǎn, l''eau, est au-dessus de Duì, le lac : le lac reçoit l''eau, mais il a des rives, et ce qui dépasse déborde. C''est Huàn retourné ; ses traits inversés donnent Lǚ, le voyageur. Le bambou, avec ses nœuds réguliers, en est l''emblème.',
    Jugement = 'Jié est la mesure, et la mesure réussit. Mais une limitation amère, trop dure à supporter, ne doit pas être maintenue. Le consultant doit fixer des bornes à ses dépenses, à ses engagements, à ses paroles, sans tomber dans l''austérité.',
    CommentDecision = 'Le ferme et le souple sont répartis à parts égales, et le ferme tient le centre : des règles justes structurent sans étouffer. Le ciel et la terre ont leurs saisons, et c''est ce rythme qui rend la vie possible ; l''État qui règle ses dépenses épargne le peuple. Une discipline imposée au-delà du supportable se brise, ou brise ceux qui la subissent. Le consultant fixe des limites qu''il peut tenir, et d''abord à lui-même.',
    Image = 'Au-dessus du lac, l''eau, dont le lac ne peut recevoir qu''une quantité donnée. Le sage établit des nombres et des mesures, et examine ce qu''est une conduite vertueuse. Connaître sa capacité, c''est savoir ce qu''on peut accueillir.',
    T1_9 = 'Rester en deçà du seuil de sa cour est sans faute. Le moment n''est pas venu, et savoir se retenir, y compris dans ses paroles, protège.',
    T2_9 = 'Ne pas franchir la porte du jardin : malheur. Quand l''occasion se présente, la retenue devient faute ; sortez et agissez.',
    T3_6 = 'Qui ne connaît aucune mesure aura à s''en plaindre. Les excès se paient ; mais reconnaître qu''on en est responsable évite d''ajouter une faute à l''autre.',
    T4_6 = 'Une mesure acceptée de bon cœur : succès. Les limites qu''on ne subit pas mais qu''on adopte naturellement économisent les forces.',
    T5_9 = 'Une mesure douce porte bonheur, et aller de l''avant vaut l''estime. Qui se plie le premier à la règle qu''il fixe entraîne les autres sans contrainte.',
    T6_6 = 'Une mesure amère : persévérer est malheureux, mais le regret disparaît. Une rigueur excessive peut parfois sauver l''essentiel, à condition de ne pas la prolonger.'
WHERE num = 60;

-- 61 : traits, du bas vers le haut, 9 9 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une mesure n''est tenue que si l''on y croit de l''intérieur. Zhōng Fú, la confiance du cœur, suit Jié.',
    Connexion = 'Xùn, le vent, souffle au-dessus de Duì, le lac, et l''eau s''émeut jusqu''au fond. La figure reste la même quand on la retourne ; ses traits inversés donnent Xiǎo Guò. Deux traits brisés au centre, un cœur vide, sont entourés de traits pleins : la sincérité sans préjugé.',
    Jugement = 'Zhōng Fú est une sincérité capable d''atteindre jusqu''aux porcs et aux poissons, c''est-à-dire ceux que rien ne semble toucher : bonheur. Passer la grande eau réussit, la constance aussi. Le consultant gagnera ce qu''il entreprend s''il est vraiment convaincu et sans calcul.',
    CommentDecision = 'Le centre de la figure est vide, libre de préjugés, et les traits pleins du milieu de chaque trigramme montrent une fermeté intérieure. La douceur au-dessus, la joie au-dessous : ceux d''en haut et ceux d''en bas se répondent. Pour influencer quelqu''un de fermé, il faut d''abord le comprendre tel qu''il est, puis lui parler sans arrière-pensée. Cette confiance permet les entreprises difficiles, comme la traversée du grand fleuve sur une barque vide.',
    Image = 'Sur le lac souffle le vent, qui en remue les eaux. Le sage examine les affaires pénales et retarde les exécutions. Comprendre avant de condamner est l''application la plus exigeante de la sincérité.',
    T1_9 = 'Être prêt, tranquille en soi-même, porte bonheur. S''appuyer en secret sur autre chose trouble la paix ; restez fidèle à votre propre fond.',
    T2_9 = 'La grue chante à l''ombre et son petit lui répond. J''ai une bonne coupe, je la partagerai avec toi. Une parole sincère, même dite à voix basse, trouve un écho chez ceux qui sont accordés à vous.',
    T3_6 = 'On trouve un partenaire : tantôt on bat le tambour, tantôt on s''arrête, tantôt on sanglote, tantôt on chante. Qui fait dépendre sa joie d''un autre vit au rythme de ses humeurs.',
    T4_6 = 'La lune est presque pleine ; le cheval d''attelage s''écarte de son compagnon. Renoncer à une alliance partisane pour rester tourné vers ce qui est plus haut est sans faute.',
    T5_9 = 'Il possède une sincérité qui relie tout. Aucun reproche : celui qui guide par la vérité du cœur tient ensemble ceux qui le suivent.',
    T6_9 = 'Le coq chante et sa voix prétend atteindre le ciel. Des paroles qui s''élèvent plus haut que les actes ne les soutiennent ; persister est malheureux.'
WHERE num = 61;

-- 62 : traits, du bas vers le haut, 6 6 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui a gagné la confiance des autres est porté à agir, et il en fait parfois un peu trop. Xiǎo Guò, le petit excès, suit Zhōng Fú.',
    Connexion = 'Zhèn, le tonnerre, gronde au-dessus de Gèn, la montagne, et le bruit se perd sur les hauteurs. Retournée, la figure est identique ; ses traits inversés donnent Zhōng Fú. Quatre traits brisés enveloppent deux pleins : le petit l''emporte, comme un oiseau dont les ailes dominent le corps.',
    Jugement = 'Xiǎo Guò réussit dans les petites choses, non dans les grandes ; la persévérance est profitable. L''oiseau qui vole laisse un message : il ne faut pas monter, mais rester en bas, et là est le bonheur. Le consultant agit avec modestie et ne vise pas trop haut.',
    CommentDecision = 'Le souple tient les places centrales et le ferme est refoulé : on n''a pas les moyens d''une grande action. Dans ces conditions, dépasser un peu la mesure ordinaire dans le sens de la modestie, de la politesse, de l''économie, c''est précisément ce qui convient. L''oiseau qui vole trop haut s''épuise ; près du sol il trouve son nid. Le consultant soigne les détails et laisse de côté les ambitions.',
    Image = 'Le tonnerre sur la montagne, un bruit qui reste mesuré. Dans sa conduite, le sage force un peu la déférence ; dans le deuil, un peu la tristesse ; dans la dépense, un peu l''épargne. L''excès permis est celui de l''humilité.',
    T1_6 = 'L''oiseau s''envole et s''attire le malheur. Prendre son essor avant d''en avoir la force est une imprudence.',
    T2_6 = 'On passe devant l''aïeul pour rencontrer l''aïeule ; on n''atteint pas le prince et l''on rencontre son ministre. Aucune faute : se contenter d''un intermédiaire, par discrétion, est juste en ce temps.',
    T3_9 = 'Si l''on ne prend pas de précautions extrêmes, quelqu''un peut venir par-derrière et vous frapper : malheur. La confiance en sa propre droiture ne dispense pas d''être prudent.',
    T4_9 = 'Pas de faute : on le rencontre sans le dépasser. Aller de l''avant est dangereux et il faut se garder ; n''agissez pas, restez constant.',
    T5_6 = 'Des nuages épais, mais pas de pluie venant de l''ouest. Le prince tire et atteint celui qui est dans la grotte : pour agir, on va chercher les aides cachées plutôt que d''attendre que tout vienne.',
    T6_6 = 'On le dépasse sans le rencontrer ; l''oiseau s''envole et s''éloigne. Malheur : l''outrance vous coupe de tout et attire les revers.'
WHERE num = 62;

-- 63 : traits, du bas vers le haut, 9 6 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui dépasse les autres mène ses affaires à terme. Jì Jì, l''achèvement, suit Xiǎo Guò.',
    Connexion = 'Kǎn, l''eau, au-dessus de Lí, le feu : l''eau fait bouillir et le feu chauffe, chacun sert l''autre. Les traits pleins tiennent tous les rangs impairs et les brisés tous les rangs pairs, ce qui est l''ordre parfait. Retournée comme inversée, la figure devient Wèi Jì : ce qui est fini contient déjà ce qui reste à faire.',
    Jugement = 'Jì Jì est l''ouvrage achevé. Le succès touche les petites choses et la persévérance profite. Au début tout va bien, à la fin le désordre menace : le consultant doit veiller sur ce qu''il a obtenu plutôt que de se reposer.',
    CommentDecision = 'Tout est en ordre, et c''est justement l''équilibre le plus fragile : une seule pièce qui bouge et l''ensemble se défait. Celui qui s''arrête, croyant avoir atteint le terme, voit la voie s''épuiser. La figure enseigne la vigilance au sommet, l''entretien de ce qui fonctionne, l''attention aux petits signes de déclin. Le consultant consolide, entretient, anticipe.',
    Image = 'L''eau au-dessus du feu, en équilibre tendu : un peu trop de l''une et le feu s''éteint, un peu trop de l''autre et l''eau déborde. Le sage pense au malheur avant qu''il ne vienne et s''en prémunit. La sécurité d''une réussite tient à la prévoyance.',
    T1_9 = 'On freine ses roues, on se mouille la queue : aucune faute. Au moment où tout pousse à foncer, savoir retenir son élan évite l''accident.',
    T2_6 = 'Le rideau de la voiture de la dame est perdu. Ne courez pas après ; au septième jour, il vous sera rendu. Ce qui vous revient de droit reviendra sans que vous ayez à vous abaisser.',
    T3_9 = 'Le Haut Ancêtre attaque le pays des démons et le soumet en trois ans. Une grande entreprise épuise ; n''y employez pas de gens médiocres.',
    T4_6 = 'Les plus beaux habits finissent en chiffons. Soyez sur vos gardes toute la journée : l''usure attaque ce qui semblait acquis.',
    T5_9 = 'Le voisin de l''est qui sacrifie un bœuf reçoit moins de bénédictions que le voisin de l''ouest et sa maigre offrande. Ce n''est pas la grandeur du geste qui compte, mais l''intention et le moment.',
    T6_6 = 'On se mouille la tête : danger. Presque arrivé, se retourner vers la rive quittée et s''attarder dans le courant vous perd ; avancez.'
WHERE num = 63;

-- 64 : traits, du bas vers le haut, 6 9 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Les choses ne s''épuisent jamais tout à fait, et l''achèvement contient sa propre relance. La suite se ferme donc sur Wèi Jì, l''inachevé, qui rouvre le cycle.',
    Connexion = 'Lí, le feu, monte au-dessus de Kǎn, l''eau, qui descend : chacun s''en va de son côté. Aucun trait n''occupe le rang qui conviendrait à sa nature, mais tous se répondent deux à deux. Retournée ou inversée trait par trait, la figure redevient Jì Jì : la dernière page du livre renvoie à celle d''avant.',
    Jugement = 'Wèi Jì est le passage qui n''est pas encore fait, et il promet le succès. Le petit renard, presque arrivé sur l''autre rive, se mouille la queue : dans ce cas rien n''est profitable. Le consultant touche au but, et c''est précisément le moment de ne pas relâcher l''effort.',
    CommentDecision = 'Le désordre est complet, mais chaque élément a son répondant : tout est en place pour que l''ordre naisse. Le feu et l''eau ne se rencontrent pas encore ; il faut les rapprocher avec discernement. La figure conclut la suite sur une ouverture et non sur une fin, comme le printemps suit l''hiver. Le consultant traverse une transition : qu''il avance avec attention, une chose après l''autre.',
    Image = 'Le feu au-dessus de l''eau, chacun dans sa région. Le sage distingue soigneusement les choses et place chacune là où elle peut agir. Faire le tri, c''est préparer le moment où tout se met à concorder.',
    T1_6 = 'On se mouille la queue : humiliation. Partir avant de connaître la profondeur de l''eau, c''est vouloir aller plus vite que le temps.',
    T2_9 = 'On freine ses roues, et persévérer est heureux. Votre force est utile à condition de patienter ; la retenue est ici une vertu active.',
    T3_6 = 'Avant l''achèvement, attaquer est malheureux ; il est pourtant bon de franchir le grand fleuve. Vous manquez de forces pour trancher seul ; traversez en vous associant à d''autres.',
    T4_9 = 'La constance est heureuse, les regrets disparaissent. Avec la force de l''ébranlement, on soumet le pays des démons, et au bout de trois ans un grand fief en est la récompense. C''est le temps du combat décisif, mené jusqu''au bout.',
    T5_6 = 'Persévérer est heureux, sans regret. La clarté de l''homme de bien est vraie et rayonne ; la confiance qu''il inspire garantit le succès.',
    T6_9 = 'On boit du vin en toute confiance, sans faute. Mais si l''on se trempe la tête, on perd ce qu''on avait gagné : fêtez l''approche du succès sans perdre la tête.'
WHERE num = 64;
